// The error report of a failed script compilation.
#pragma once

#include <string>

namespace orvik {

// The report's first lines: which script (by file name, or else by the component's name)
// and, when Section is not empty, which section; each line ends with CR LF.
std::string ErrorReportHead(const std::string& Script, const std::string& ComponentName,
                            const std::string& Section);

// The whole report of a compiler error: the head, "ERROR: " and Message with a CR, then the
// script lines read last (Context).
std::string ErrorReport(const std::string& Script, const std::string& ComponentName,
                        const std::string& Section, const std::string& Message,
                        const std::string& Context);

} // namespace orvik
