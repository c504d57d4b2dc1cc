// Exception and the stream and file exception classes of the runtime layer.
#pragma once

#include <exception>
#include <string>

namespace orvik {

// The base of every exception the system raises; it carries one message text.
class Exception : public std::exception {
public:
  explicit Exception(std::string Message) : FMessage(std::move(Message)) {}
  const std::string& Message() const noexcept { return FMessage; }
  void SetMessage(std::string Message) { FMessage = std::move(Message); }
  const char* what() const noexcept override { return FMessage.c_str(); }

private:
  std::string FMessage;
};

#define ORVIK_EXCEPTION_CLASS(Name, Base)                                                          \
  class Name : public Base {                                                                       \
  public:                                                                                          \
    using Base::Base;                                                                              \
  }

ORVIK_EXCEPTION_CLASS(EStreamError, Exception);
ORVIK_EXCEPTION_CLASS(EFOpenError, EStreamError);
// A file refused for its size before it was read.
ORVIK_EXCEPTION_CLASS(EFileTooLarge, EFOpenError);
ORVIK_EXCEPTION_CLASS(EFCreateError, EStreamError);
ORVIK_EXCEPTION_CLASS(EReadError, EStreamError);
ORVIK_EXCEPTION_CLASS(EWriteError, EStreamError);
ORVIK_EXCEPTION_CLASS(EListError, Exception);
ORVIK_EXCEPTION_CLASS(EConvertError, Exception);
// The one exception class of the editor control and the highlighter.
ORVIK_EXCEPTION_CLASS(TOrvikException, Exception);

} // namespace orvik
