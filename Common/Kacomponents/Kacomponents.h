#pragma once
// The control pack as a whole.
#include <vector>

#include "platform/vcl/Classes.h"

namespace Kacomponents {

// The pack's control classes, one per control unit (the edit base is none of them).
const std::vector<TMetaClass*>& Classes();

// Makes every control class of the pack known to the form reader by its class name, so that a
// form file can name them. A program calls it once at start, before it reads a form.
// (Palette registration is each unit's Register, for the designer only.)
void RegisterClasses();

}  // namespace Kacomponents
