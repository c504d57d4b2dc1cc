// The options dialog a highlighter opens to let the user edit its properties, as the front end
// installs it.
#pragma once

#include <functional>

namespace orvik {

class TOrvikParser;

// Runs the dialog modally for Highlighter; true when the user accepted the changes. The dialog
// is gone when it returns, its sample editor with it.
using TPropertiesDialog = std::function<bool(TOrvikParser& Highlighter)>;

// The installed dialog; empty when the program has none (then nothing can be edited).
const TPropertiesDialog& PropertiesDialog();
// Installs Dialog and returns the one it replaces.
TPropertiesDialog SetPropertiesDialog(TPropertiesDialog Dialog);

} // namespace orvik
