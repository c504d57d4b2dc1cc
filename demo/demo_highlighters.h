// TDemoHighlighters: the built-in demonstration highlighters, and which one suits a file.
#pragma once

#include "highlighter/orvik_parser.h"

#include <QString>
#include <memory>

namespace orvik::demo {

// Reads the compiled tables of the Object Pascal, HTML, e-mail and plain-text highlighters
// from the demonstration form; a highlighter whose tables cannot be read stays empty.
class TDemoHighlighters {
public:
  TDemoHighlighters();

  // By extension: Pascal sources, HTML pages, e-mail messages, anything else plain text.
  TOrvikParser& ForFile(const QString& FileName);
  TOrvikParser& Pascal() { return *FPascal; }

private:
  std::unique_ptr<TOrvikParser> FPascal;
  std::unique_ptr<TOrvikParser> FHTML;
  std::unique_ptr<TOrvikParser> FEMail;
  std::unique_ptr<TOrvikParser> FText;
};

} // namespace orvik::demo
