// Building the error report of a failed script compilation.
#include "highlighter/error_report.h"

#include "runtime/string_table.h"
#include "runtime/sysutils.h"

namespace orvik {

// Puts together the text of a failed compilation from string table entries: a head that names the
// script and section, and which the key conflict check also puts before its own message, then the
// error and the script lines read last.
std::string ErrorReportHead(const std::string& Script, const std::string& ComponentName,
                            const std::string& Section) {
  std::string Text = LoadStr(sErrorInScript);
  if (!Script.empty())
    Text += ": " + ExtractFileName(Script);
  else
    Text += " " + LoadStr(sReportOf) + ": " + ComponentName;
  Text += "\r\n";
  // Without a section the head is the first line alone, still closed by CR LF.
  if (!Section.empty()) Text += LoadStr(sReportSection) + Section + "\r\n";
  return Text;
}

std::string ErrorReport(const std::string& Script, const std::string& ComponentName,
                        const std::string& Section, const std::string& Message,
                        const std::string& Context) {
  return ErrorReportHead(Script, ComponentName, Section) + LoadStr(sReportError) + Message + "\r" +
         Context;
}

} // namespace orvik
