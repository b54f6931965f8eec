#pragma once
// The layer's names for the code page 1252 conversions. They live in platform/os: one Qt-free
// implementation for every layer.
#include "platform/os/Cp1252.h"

namespace vcl {

using os::Cp1252ToUnicode;
using os::Cp1252ToUtf8;
using os::UnicodeToCp1252;
using os::Utf8ToCp1252;

}  // namespace vcl
