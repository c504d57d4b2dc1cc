// TForm1: files dropped on the window beside the editor.
#include "demo/main_form.h"
#include "qt/qt_drag_data.h"

#include <QDropEvent>

namespace orvik::demo {

void TForm1::dragEnterEvent(QDragEnterEvent* Event) {
  if (Editor().HasOption(orvProcessDroppedFiles) && DroppedFilesOf(Event->mimeData(), {}))
    Event->acceptProposedAction();
}

void TForm1::dropEvent(QDropEvent* Event) {
  if (auto Files = DroppedFilesOf(Event->mimeData(), {-1, -1})) {
    Editor().DropFiles(*Files);
    Event->acceptProposedAction();
  }
}

} // namespace orvik::demo
