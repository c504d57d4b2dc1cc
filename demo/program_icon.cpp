// The program's icon from the PNG sizes in the program's resources, and its desktop entry's name.
#include "demo/program_icon.h"

#include <QDirIterator>

namespace orvik::demo {

QIcon ProgramIcon() {
  QIcon Icon;
  QDirIterator Sizes(QStringLiteral(":/icons"), {QStringLiteral("orvik_*.png")}, QDir::Files);
  while (Sizes.hasNext()) Icon.addFile(Sizes.next());
  return Icon;
}

QString DesktopFileName() {
  return QStringLiteral(ORVIK_APP_ID);
}

} // namespace orvik::demo
