// Highlighter tables for orvscript: from a script, a tables file or the built-in languages.
#pragma once

#include "runtime/form_description.h"

#include <string>

namespace orvik {
class TOrvikParser;
struct TFileLanguage;
} // namespace orvik

namespace orvscript {

// Loads the "Parser" data in FileName; another version or damaged data raises its error.
void LoadTablesFile(orvik::TOrvikParser& Parser, const std::string& FileName);
// Loads FileName, read once to its end, as stored tables when it holds them, else compiles
// it as a script.
void LoadScriptOrTablesFile(orvik::TOrvikParser& Parser, const std::string& FileName);
// The form description in FileName.
orvik::TFormObject ReadFormFile(const std::string& FileName);
// The language table's row called Name; other names are usage errors.
const orvik::TFileLanguage& BuiltInLanguage(const std::string& Name);
// The built-in highlighter of the language table's Language; other names are usage errors.
void LoadBuiltInLanguage(orvik::TOrvikParser& Parser, const std::string& Language);

} // namespace orvscript
