#pragma once
// The control pack as a whole.
namespace Kacomponents {

// Makes every control class of the pack known to the form reader by its class name, so that a
// form file can name them. A program calls it once at start, before it reads a form.
// (Palette registration is each unit's Register, for the designer only.)
void RegisterClasses();

}  // namespace Kacomponents
