// The highlighter component's stored properties read from a form description.
#pragma once

#include "runtime/form_description.h"

namespace orvik {

class TOrvikParser;

// Sets the properties of Object on Parser, its "Parser" tables included, between Parser's
// BeginLoading and Loaded. Raises EFormError for a property the component does not have or
// a value of the wrong kind; damaged tables raise their own error.
void ReadParserProperties(TOrvikParser& Parser, const TFormObject& Object);

} // namespace orvik
