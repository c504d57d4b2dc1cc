// The application palette taken as the editor's system colours.
#include "qt/system_colors.h"

#include <QGuiApplication>
#include <QPalette>

namespace orvik {

namespace {
// Turns palette roles into the editor's colours, dropping alpha, and installs those of the
// application palette.
TColor ColorOf(const QPalette& Palette, QPalette::ColorRole Role) {
  // Naming the active group keeps the shades of inactive or disabled widgets out.
  const QColor Color = Palette.color(QPalette::Active, Role);
  return RGB(static_cast<std::uint8_t>(Color.red()), static_cast<std::uint8_t>(Color.green()),
             static_cast<std::uint8_t>(Color.blue()));
}
} // namespace

TSystemColors SystemColorsOf(const QPalette& Palette) {
  // The colours are matched by position, so their order must follow TSystemColors.
  return {ColorOf(Palette, QPalette::Base), ColorOf(Palette, QPalette::Text),
          ColorOf(Palette, QPalette::Highlight), ColorOf(Palette, QPalette::HighlightedText),
          ColorOf(Palette, QPalette::Button)};
}

void UseApplicationPalette() {
  SetSystemColors(SystemColorsOf(QGuiApplication::palette()));
}

} // namespace orvik
