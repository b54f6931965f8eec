#include <gtest/gtest.h>

#include <set>
#include <string>

#include "Common/Kacomponents/Kacomponents.h"
#include "Gallery.dfm.h"
#include "platform/vcl/FormFile.h"
#include "platform/vcl/Testing.h"

namespace {

// The gallery's form file names every control of the pack; it must keep loading and showing.
TEST(KaGallery, FormFileLoadsEveryControlOfThePack) {
  Kacomponents::RegisterClasses();
  TForm form(nullptr);
  vcl::ReadRootComponent(&form, Gallery_dfm);
  std::set<std::string> classes;
  for (int i = 0; i < form.GetComponentCount(); ++i) classes.insert(form.GetComponent(i)->ClassName());
  for (const TMetaClass* c : Kacomponents::Classes()) EXPECT_EQ(classes.count(c->Name()), 1u) << c->Name();
  vcl::testing::ShowAndActivate(&form);
  EXPECT_TRUE(form.Showing());
}

}  // namespace
