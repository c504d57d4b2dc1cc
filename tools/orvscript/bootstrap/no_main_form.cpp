// The bootstrap of orvscript compiles the demonstration form, so it carries none of its own.
#include "resources/main_form.h"

std::string_view orvik::MainFormText() {
  return {};
}
