// Highlighter tables for orvscript: from a script, a tables file or the built-in languages.
#pragma once

#include "runtime/form_description.h"

#include <string>

namespace orvik {
class TOrvikParser;
}

namespace orvscript {

// Loads the "Parser" data in FileName; another version or damaged data raises its error.
void LoadTablesFile(orvik::TOrvikParser& Parser, const std::string& FileName);
// Loads FileName, read once to its end, as stored tables when it holds them, else compiles
// it as a script.
void LoadScriptOrTablesFile(orvik::TOrvikParser& Parser, const std::string& FileName);
// The form description in FileName.
orvik::TFormObject ReadFormFile(const std::string& FileName);
// The built-in demonstration highlighter pascal, html, email or text; other names are
// usage errors.
void LoadBuiltInLanguage(orvik::TOrvikParser& Parser, const std::string& Language);
// The component names of the built-in languages in the generated form.
const char* BuiltInComponent(const std::string& Language);

} // namespace orvscript
