// TTabListbox: a list box whose lines are laid out at tab stops given in pixels.
#pragma once

#include "runtime/exceptions.h"

#include <QListWidget>
#include <vector>

namespace orvik {

ORVIK_EXCEPTION_CLASS(ETabListboxError, Exception);

// Each TAB in a line moves on to the next tab stop, counted in pixels from the line's start.
class TTabListbox : public QListWidget {
  Q_OBJECT
public:
  explicit TTabListbox(QWidget* Parent = nullptr);

  // Ascending pixel positions, none negative; others raise ETabListboxError "Failed to set
  // tabs." and keep the stops there were.
  void SetTabs(const std::vector<int>& Positions);
  const std::vector<int>& Tabs() const { return FTabs; }

  // Kept for forms that set it; it changes nothing here.
  bool SizeAfterDel() const { return FSizeAfterDel; }
  void SetSizeAfterDel(bool Value) { FSizeAfterDel = Value; }

  // The horizontal dialog base unit of the list's font: its average letter width.
  int DialogBaseUnit() const;

private:
  std::vector<int> FTabs;
  bool FSizeAfterDel = true;
};

} // namespace orvik
