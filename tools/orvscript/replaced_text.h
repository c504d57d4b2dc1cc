// TReplacedText: the result of Replace All written straight from the editor's lines and the
// replacements, in a file's own line ends, without building the new text in the editor.
#pragma once

#include "runtime/streams.h"
#include "runtime/text_file_format.h"
#include "text/ed_stream.h"
#include "text/line_list.h"
#include "text/text_normalizer.h"

#include <array>
#include <string_view>

namespace orvscript {

// The pieces come in the text's order: runs of the stored text, and replacements between
// them. All of them pass one normaliser, as one insertion of the whole result would, so that
// the bytes written are those the editor would hold after Replace All, saved with LineEnd.
class TReplacedText {
public:
  TReplacedText(const orvik::TLineList& Lines, orvik::TLineEnd LineEnd, orvik::TStream& Out);

  // The stored text from From to To.
  void CopyText(std::int32_t From, std::int32_t To);
  void Put(std::string_view Replacement);
  // Writes what is still buffered.
  void Finish();

private:
  void Write(std::string_view Stored);
  void Flush();

  orvik::TEdStream FText;
  std::string_view FLineEnd;
  orvik::TStream& FOut;
  orvik::TTextNormalizer FNormalizer;
  std::array<char, 65536> FRead;
  std::array<char, 65536> FBuffer;
  std::size_t FUsed = 0;
};

} // namespace orvscript
