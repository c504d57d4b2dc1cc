// Printing through QPrinter into a PDF file: its text, header and page numbers as a PDF reader
// finds them (pdftotext), and the errors of an output that cannot be written.
#include "demo/print_file.h"
#include "platform/printer.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <cstdlib>
#include <gtest/gtest.h>

namespace {

// Returns the text of the PDF as pdftotext sees it, with -layout keeping the placement on the page
// and "-" sending the result to standard output. A tool that cannot be started, needs more than 30
// seconds or exits with an error gives an empty string, so a caller has to check for that before
// it looks for words.
QString PdfText(const QString& Pdf) {
  QProcess Reader;
  Reader.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), Pdf, QStringLiteral("-")});
  if (!Reader.waitForFinished(30000) || Reader.exitCode() != 0) return {};
  return QString::fromUtf8(Reader.readAllStandardOutput());
}

TEST(PrintToPdf, ThePagesCarryTheTextHeaderAndPageNumbers) {
  QTemporaryDir Dir;
  ASSERT_TRUE(Dir.isValid());
  const QString Source = Dir.filePath(QStringLiteral("long.pas"));
  {
    // The inner block closes the file, so its buffered lines are on disk before PrintFile reads
    // them.
    QFile File(Source);
    ASSERT_TRUE(File.open(QIODevice::WriteOnly));
    File.write(QFile::encodeName(QStringLiteral("unit Sample;\r\n")));
    // With the unit line this makes 150 source lines, enough to need a second page.
    for (int I = 2; I <= 150; ++I)
      File.write(QByteArray("  Value") + QByteArray::number(I) + " := 1;\r\n");
  }
  const QString Pdf = Dir.filePath(QStringLiteral("out.pdf"));
  // 1700000000 seconds after the epoch is 2023-11-14 22:13:20 UTC, which fixes the date that the
  // header check below expects.
  qputenv("SOURCE_DATE_EPOCH", "1700000000");
  orvik::demo::PrintFile(Source, Pdf);
  qunsetenv("SOURCE_DATE_EPOCH");
  ASSERT_TRUE(QFile::exists(Pdf));
  EXPECT_FALSE(QFile::exists(Pdf + QStringLiteral(".part")));
  const QString Text = PdfText(Pdf);
  ASSERT_FALSE(Text.isEmpty()) << "pdftotext (poppler-utils) reads the PDF";
  EXPECT_TRUE(Text.contains(QStringLiteral("unit Sample;"))) << Text.left(400).toStdString();
  EXPECT_TRUE(Text.contains(QStringLiteral("Value150 := 1;")));
  EXPECT_TRUE(Text.contains(QStringLiteral("150:")));
  EXPECT_TRUE(Text.contains(Source)) << "the file name in the header";
  EXPECT_TRUE(Text.contains(QStringLiteral("2023-11-14 - 22:13")));
  EXPECT_TRUE(Text.contains(QStringLiteral("- 1 -")));
  EXPECT_TRUE(Text.contains(QStringLiteral("- 2 -")));
  // pdftotext ends each page with a form feed, so their count is the page count. The fonts at hand
  // decide whether the text takes two or three pages, and the footer "- 3 -" tells which number is
  // due.
  EXPECT_EQ(Text.count(QLatin1Char('\f')), Text.contains(QStringLiteral("- 3 -")) ? 3 : 2)
      << "one page per footer, no empty page after the last";
}

TEST(PrintToPdf, AnOutputThatCannotBeWrittenIsReportedAndLeavesNothing) {
  QTemporaryDir Dir;
  const QString Source = Dir.filePath(QStringLiteral("a.txt"));
  {
    QFile File(Source);
    ASSERT_TRUE(File.open(QIODevice::WriteOnly));
    File.write("text\r\n");
  }
  // The folder "missing" is not created, so no file can be opened at this path.
  const QString Pdf = Dir.filePath(QStringLiteral("missing/out.pdf"));
  EXPECT_THROW(orvik::demo::PrintFile(Source, Pdf), orvik::EPrinter);
  EXPECT_FALSE(QFile::exists(Pdf));
  EXPECT_FALSE(QFile::exists(Pdf + QStringLiteral(".part")));
  // Here the output path is fine and the source is absent; the failure must come without an output
  // file being left behind.
  EXPECT_THROW(orvik::demo::PrintFile(Dir.filePath(QStringLiteral("none.txt")),
                                      Dir.filePath(QStringLiteral("b.pdf"))),
               orvik::Exception);
  EXPECT_FALSE(QFile::exists(Dir.filePath(QStringLiteral("b.pdf"))));
}

} // namespace
