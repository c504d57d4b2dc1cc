// TOrvikWidget: a Qt widget that hosts one TOrvik, painting it into a back buffer it keeps.
#pragma once

#include "editor/orvik.h"
#include "platform/window_host.h"
#include "qt/qt_canvas.h"
#include "qt/qt_clipboard.h"
#include "qt/qt_primary_selection.h"

#include <QAbstractScrollArea>
#include <QBasicTimer>
#include <QImage>
#include <functional>
#include <map>
#include <memory>

namespace orvik {

// The control paints on a persistent image, so that rows that are not due keep their
// pixels; a paint event runs the control's pass on it and shows it with the caret on top.
// Scroll bars, keys, the mouse, drags, focus, size, timers and the clipboard reach the control
// as its messages and calls, with points in the control's pixels.
class TOrvikWidget : public QAbstractScrollArea, public TWindowHost {
  Q_OBJECT
public:
  explicit TOrvikWidget(QWidget* Parent = nullptr);
  ~TOrvikWidget() override;

  TOrvik& Editor() { return *FEditor; }
  // What the client area shows now, caret included: the pass that is due runs first.
  QImage Screen();

  void Invalidate() override;
  int ClientWidth() const override;
  int ClientHeight() const override;
  bool Visible() const override { return isVisible(); }
  bool Focused() const override { return hasFocus(); }
  void SetFocus() override { setFocus(Qt::MouseFocusReason); }
  void MessageBeep(std::uint32_t SoundType) override;
  void SetScrollInfo(int Bar, const TScrollInfo& Info) override;
  void SetTimer(std::uintptr_t Id, std::uint32_t Interval) override;
  void KillTimer(std::uintptr_t Id) override;
  void SetCapture() override;
  void ReleaseCapture() override;
  bool HasCapture() const override { return FCaptured; }
  void SetCursor(TCursor Cursor) override;
  void DragAcceptFiles(bool Accept) override;
  void RegisterDragDrop(TDropTarget* Target) override;
  TDropEffect DoDragDrop(const TDataObject& Data, TDropEffect Allowed) override;
  TClipboard& Clipboard() override { return FClipboard; }
  TModalResult MessageDlg(const std::string& Text, TMsgDlgType Type,
                          TMsgDlgButtons Buttons) override;
  std::unique_ptr<TFindDialog> CreateFindDialog(bool Replace) override;
  void SetBusy(bool Busy) override;
  void OfferPrimarySelection(std::function<std::string()> SelectedText) override {
    FPrimarySelection.Offer(std::move(SelectedText));
  }

signals:
  // Typed, pasted or dropped characters that the control's code page lacks were refused, with
  // a beep.
  void CharactersRefused(const QString& Characters);
  // A command run by a key failed with this message.
  void CommandFailed(const QString& Message);

protected:
  void paintEvent(QPaintEvent* Event) override;
  void resizeEvent(QResizeEvent* Event) override;
  void keyPressEvent(QKeyEvent* Event) override;
  void inputMethodEvent(QInputMethodEvent* Event) override;
  void mousePressEvent(QMouseEvent* Event) override;
  void mouseDoubleClickEvent(QMouseEvent* Event) override;
  void mouseMoveEvent(QMouseEvent* Event) override;
  void mouseReleaseEvent(QMouseEvent* Event) override;
  void wheelEvent(QWheelEvent* Event) override;
  void focusInEvent(QFocusEvent* Event) override;
  void focusOutEvent(QFocusEvent* Event) override;
  void timerEvent(QTimerEvent* Event) override;
  bool focusNextPrevChild(bool Next) override;
  void dragEnterEvent(QDragEnterEvent* Event) override;
  void dragMoveEvent(QDragMoveEvent* Event) override;
  void dragLeaveEvent(QDragLeaveEvent* Event) override;
  void dropEvent(QDropEvent* Event) override;
  void scrollContentsBy(int, int) override {}

private:
  void PaintControl();
  // What the window draws over the control's pixels: the caret and a dragged guide line.
  void DrawOverlay(QPainter& Painter) const;
  void ScrollBarAction(int Bar, int Action);
  void RestartBlink();
  // Types Text; ECharactersRefused when the code page lacks one of its characters.
  void TypeText(const QString& Text);
  // Runs one piece of keyboard input: a refused character or a failed command is reported
  // with a beep and a signal instead of escaping the event handler.
  void RunInput(const std::function<void()>& Input);
  // Whether a drag carries files the control takes as dropped files rather than as text.
  bool TakesFiles(const QMimeData* Data) const;
  // Accepts a drag event with the effect the control chose, or refuses it.
  static void Answer(QDropEvent* Event, TDropEffect Effect);

  TQtCanvas FCanvas;
  QImage FImage;
  TQtClipboard FClipboard;
  std::unique_ptr<TOrvik> FEditor;
  QBasicTimer FBlink;
  bool FCaretOn = true;
  TQtPrimarySelection FPrimarySelection;
  bool FCaptured = false;
  bool FSettingScrollBars = false;
  bool FAcceptsFiles = false;
  TDropTarget* FDropTarget = nullptr;
  // The drag over the control carries files, not text.
  bool FFileDrag = false;
  // Qt's timer ids by the control's timer ids.
  std::map<std::uintptr_t, int> FTimers;
};

} // namespace orvik
