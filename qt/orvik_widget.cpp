// TOrvikWidget: Qt events turned into the control's messages, and its back buffer shown.
#include "qt/orvik_widget.h"

#include "qt/key_mapping.h"
#include "qt/qt_cursors.h"
#include "qt/qt_drag_data.h"
#include "qt/qt_find_dialog.h"
#include "qt/windows1252.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDrag>
#include <QDropEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPainter>
#include <QPointer>
#include <QScrollBar>
#include <QStyleHints>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

namespace orvik {

namespace {
// Hosts the editor in a Qt scroll area by translating both ways: Qt events become calls and
// messages on FEditor, and its requests for timers, scroll bars, capture and drags come back
// through the host methods. The editor draws into FImage, which paintEvent copies to the viewport
// before adding the caret and guide line. Typed text runs inside RunInput, which turns exceptions
// into a beep and a signal. A drag either carries files, handled here, or goes to the registered
// drop target; FFileDrag holds that choice until the drop or leave.
constexpr int CaretBlinkMilliseconds = 530;

// Packs the scroll code into the low 16 bits and the position into the next 16. A negative
// position counts as 0, since masking -1 would give 65535. Code 5 at position 300 gives 5 + 300 *
// 65536 = 19660805.
WPARAM ScrollWParam(int Code, int Position) {
  return static_cast<WPARAM>(Code) | (static_cast<WPARAM>(std::max(Position, 0) & 0xFFFF) << 16);
}

int ScrollCodeOf(int Action) {
  switch (Action) {
  case QAbstractSlider::SliderSingleStepAdd:
    return SB_LINEDOWN;
  case QAbstractSlider::SliderSingleStepSub:
    return SB_LINEUP;
  case QAbstractSlider::SliderPageStepAdd:
    return SB_PAGEDOWN;
  case QAbstractSlider::SliderPageStepSub:
    return SB_PAGEUP;
  case QAbstractSlider::SliderToMinimum:
    return SB_TOP;
  case QAbstractSlider::SliderToMaximum:
    return SB_BOTTOM;
  case QAbstractSlider::SliderMove:
    return SB_THUMBTRACK;
  // -1 marks an action with no scroll message, which ScrollBarAction drops.
  default:
    return -1;
  }
}

// The control's pixels are the viewport's.
TPoint ControlPoint(const QPointF& Position) {
  // Rounding down keeps points just outside the viewport outside: -0.5 becomes -1, where a plain
  // cast would give 0.
  return {static_cast<int>(std::floor(Position.x())), static_cast<int>(std::floor(Position.y()))};
}

WPARAM KeyStateOf(Qt::MouseButtons Buttons, Qt::KeyboardModifiers Modifiers) {
  return (Buttons & Qt::LeftButton ? MK_LBUTTON : 0) |
         (Buttons & Qt::RightButton ? MK_RBUTTON : 0) |
         (Buttons & Qt::MiddleButton ? MK_MBUTTON : 0) |
         (Modifiers & Qt::ShiftModifier ? MK_SHIFT : 0) |
         (Modifiers & Qt::ControlModifier ? MK_CONTROL : 0);
}

TShiftState MouseShiftStateOf(const QMouseEvent& Event) {
  const Qt::MouseButtons Buttons = Event.buttons();
  return static_cast<TShiftState>(
      orvik::ShiftStateOf(Event.modifiers()) | (Buttons & Qt::LeftButton ? ssLeft : 0) |
      (Buttons & Qt::RightButton ? ssRight : 0) | (Buttons & Qt::MiddleButton ? ssMiddle : 0));
}

// Buttons other than these three give nothing; the press and release handlers then ignore the
// event, which lets Qt offer it to the parent widget.
std::optional<TMouseButton> ButtonOf(Qt::MouseButton Button) {
  switch (Button) {
  case Qt::LeftButton:
    return mbLeft;
  case Qt::RightButton:
    return mbRight;
  case Qt::MiddleButton:
    return mbMiddle;
  default:
    return std::nullopt;
  }
}

// Link and other actions have no bit here, so a source offering only those arrives as an effect of
// 0.
TDropEffect EffectsOf(Qt::DropActions Actions) {
  return (Actions & Qt::CopyAction ? DROPEFFECT_COPY : 0) |
         (Actions & Qt::MoveAction ? DROPEFFECT_MOVE : 0);
}

Qt::DropActions ActionsOf(TDropEffect Effects) {
  Qt::DropActions Actions;
  if (Effects & DROPEFFECT_COPY) Actions |= Qt::CopyAction;
  if (Effects & DROPEFFECT_MOVE) Actions |= Qt::MoveAction;
  return Actions;
}

TDropEffect EffectOf(Qt::DropAction Action) {
  return Action == Qt::MoveAction   ? DROPEFFECT_MOVE
         : Action == Qt::CopyAction ? DROPEFFECT_COPY
                                    : DROPEFFECT_NONE;
}
} // namespace

TOrvikWidget::TOrvikWidget(QWidget* Parent)
    : QAbstractScrollArea(Parent), FEditor(std::make_unique<TOrvik>(nullptr)) {
  setFocusPolicy(Qt::StrongFocus);
  // Without this attribute Qt sends the widget no input method events, and composed text would not
  // reach inputMethodEvent.
  setAttribute(Qt::WA_InputMethodEnabled);
  // Each paint covers the whole viewport with FImage, so Qt need not erase the background first,
  // which would flicker.
  viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
  viewport()->setCursor(Qt::IBeamCursor);
  // The cursor follows what the pointer is over, buttons held or not.
  viewport()->setMouseTracking(true);
  // Bars that came and went would change the viewport's size, and with it the client size the
  // editor works with.
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  // actionTriggered reports the user's actions on the bar, whereas valueChanged would also fire
  // when SetScrollInfo moves it.
  connect(verticalScrollBar(), &QAbstractSlider::actionTriggered, this,
          [this](int Action) { ScrollBarAction(SB_VERT, Action); });
  connect(horizontalScrollBar(), &QAbstractSlider::actionTriggered, this,
          [this](int Action) { ScrollBarAction(SB_HORZ, Action); });
  FEditor->OnMessageBox = [this](const std::string& Text) {
    QMessageBox::information(this, QApplication::applicationName(), Windows1252ToQString(Text));
  };
  // Host and canvas are attached last, because the editor may call back into this widget as soon
  // as it has them.
  FEditor->SetHost(this);
  FEditor->SetCanvas(&FCanvas);
}

TOrvikWidget::~TOrvikWidget() {
  // The editor is detached and destroyed while the viewport, canvas and timers still exist,
  // whatever order the members are declared in.
  FEditor->SetCanvas(nullptr);
  FEditor->SetHost(nullptr);
  FEditor.reset();
}

void TOrvikWidget::Invalidate() {
  // update() only queues a paint, so several calls before the next event loop pass lead to one
  // repaint.
  viewport()->update();
}

int TOrvikWidget::ClientWidth() const {
  return viewport()->width();
}

int TOrvikWidget::ClientHeight() const {
  return viewport()->height();
}

void TOrvikWidget::MessageBeep(std::uint32_t) {
  QApplication::beep();
}

void TOrvikWidget::SetScrollInfo(int Bar, const TScrollInfo& Info) {
  QScrollBar* ScrollBar = Bar == SB_VERT ? verticalScrollBar() : horizontalScrollBar();
  FSettingScrollBars = true;
  // A Qt bar's maximum is the last position of the thumb's start, while Info.Max is the last unit
  // shown. With Min 1, Max 100 and Page 20 the range becomes 1 to 81. It never falls below Min,
  // even when the page is larger than the whole range.
  ScrollBar->setRange(Info.Min, std::max(Info.Min, Info.Max - std::max(Info.Page, 1) + 1));
  ScrollBar->setPageStep(std::max(Info.Page, 1));
  ScrollBar->setValue(Info.Pos);
  FSettingScrollBars = false;
}

void TOrvikWidget::ScrollBarAction(int Bar, int Action) {
  const int Code = ScrollCodeOf(Action);
  // Changes made by SetScrollInfo itself must not come back to the editor as scrolling.
  if (FSettingScrollBars || Code < 0) return;
  QScrollBar* ScrollBar = Bar == SB_VERT ? verticalScrollBar() : horizontalScrollBar();
  // Qt emits the action after moving the slider position but before taking it over as the value,
  // so sliderPosition() already holds the place asked for.
  FEditor->Perform(Bar == SB_VERT ? WM_VSCROLL : WM_HSCROLL,
                   ScrollWParam(Code, ScrollBar->sliderPosition()), 0);
  // The control decides where the view went; the bar follows it, not the click.
  ScrollBar->setSliderPosition(Bar == SB_VERT ? FEditor->TopLine() : FEditor->LeftColumn());
}

void TOrvikWidget::SetTimer(std::uintptr_t Id, std::uint32_t Interval) {
  // Restarting an Id replaces its timer. Without this the old Qt timer would keep running with no
  // entry left to stop it by.
  KillTimer(Id);
  FTimers[Id] = startTimer(static_cast<int>(Interval));
}

void TOrvikWidget::KillTimer(std::uintptr_t Id) {
  auto It = FTimers.find(Id);
  if (It == FTimers.end()) return;
  killTimer(It->second);
  FTimers.erase(It);
}

void TOrvikWidget::SetCursor(TCursor Cursor) {
  viewport()->setCursor(QtCursorOf(Cursor));
}

void TOrvikWidget::SetCapture() {
  FCaptured = true;
  // While a button is held, Qt sends the moves to the pressed widget anyway; after the
  // release only a grab of the mouse keeps them coming.
  if (QApplication::mouseButtons() == Qt::NoButton) viewport()->grabMouse();
}

void TOrvikWidget::ReleaseCapture() {
  FCaptured = false;
  // Only a grab held by this viewport is released; another widget's grab stays untouched.
  if (QWidget::mouseGrabber() == viewport()) viewport()->releaseMouse();
}

void TOrvikWidget::DragAcceptFiles(bool Accept) {
  FAcceptsFiles = Accept;
  // File drops and the drop target are switched separately, so the viewport accepts drops as long
  // as either wants them.
  viewport()->setAcceptDrops(FAcceptsFiles || FDropTarget);
}

void TOrvikWidget::RegisterDragDrop(TDropTarget* Target) {
  FDropTarget = Target;
  viewport()->setAcceptDrops(FAcceptsFiles || FDropTarget);
}

TDropEffect TOrvikWidget::DoDragDrop(const TDataObject& Data, TDropEffect Allowed) {
  auto* Drag = new QDrag(this);
  auto* Mime = new TOrvikMimeData(Data);
  Drag->setMimeData(Mime);
  const Qt::DropAction Done =
      Drag->exec(ActionsOf(Allowed), Allowed & DROPEFFECT_MOVE ? Qt::MoveAction : Qt::CopyAction);
  // Data is only borrowed from the caller, while the mime object belongs to the QDrag, which can
  // outlive this call.
  Mime->Detach();
  // An effect the source did not allow is reported as none.
  return EffectOf(Done) & Allowed;
}

bool TOrvikWidget::TakesFiles(const QMimeData* Data) const {
  // Only the presence of files matters here, so the drop point is left empty.
  return FAcceptsFiles && DroppedFilesOf(Data, {}) != nullptr;
}

// Tells Qt which action the drop would perform. Move wins when both bits are set, and no effect
// refuses the drag at this point.
void TOrvikWidget::Answer(QDropEvent* Event, TDropEffect Effect) {
  if (Effect == DROPEFFECT_NONE) return Event->ignore();
  Event->setDropAction(Effect & DROPEFFECT_MOVE ? Qt::MoveAction : Qt::CopyAction);
  Event->accept();
}

void TOrvikWidget::dragEnterEvent(QDragEnterEvent* Event) {
  // The kind of drag is settled once, on entry, and files come before the drop target. Later moves
  // rely on the flag instead of examining the data again.
  FFileDrag = TakesFiles(Event->mimeData());
  if (FFileDrag) return Answer(Event, DROPEFFECT_COPY);
  if (!FDropTarget) return Event->ignore();
  TQtDataObject Wrapper(Event->mimeData());
  // Effect goes in as what the source offers and comes back as what the target chose.
  TDropEffect Effect = EffectsOf(Event->possibleActions());
  FDropTarget->DragEnter(DataObjectOf(Event->mimeData(), Wrapper),
                         KeyStateOf(Event->buttons(), Event->modifiers()),
                         ControlPoint(Event->position()), Effect);
  Answer(Event, Effect);
}

void TOrvikWidget::dragMoveEvent(QDragMoveEvent* Event) {
  if (FFileDrag) return Answer(Event, DROPEFFECT_COPY);
  if (!FDropTarget) return Event->ignore();
  TDropEffect Effect = EffectsOf(Event->possibleActions());
  FDropTarget->DragOver(KeyStateOf(Event->buttons(), Event->modifiers()),
                        ControlPoint(Event->position()), Effect);
  Answer(Event, Effect);
}

void TOrvikWidget::dragLeaveEvent(QDragLeaveEvent*) {
  if (!FFileDrag && FDropTarget) FDropTarget->DragLeave();
  FFileDrag = false;
}

void TOrvikWidget::dropEvent(QDropEvent* Event) {
  // Qt sends no leave event after a drop, so the flag is cleared here for the next drag.
  if (std::exchange(FFileDrag, false)) {
    if (auto Files = DroppedFilesOf(Event->mimeData(), ControlPoint(Event->position())))
      FEditor->DropFiles(*Files);
    return Answer(Event, DROPEFFECT_COPY);
  }
  if (!FDropTarget) return Event->ignore();
  TQtDataObject Wrapper(Event->mimeData());
  TDropEffect Effect = EffectsOf(Event->possibleActions());
  FDropTarget->Drop(DataObjectOf(Event->mimeData(), Wrapper),
                    KeyStateOf(Event->buttons(), Event->modifiers()),
                    ControlPoint(Event->position()), Effect);
  Answer(Event, Effect);
  // The control refuses text with characters its code page lacks, as typing does.
  if (Effect == DROPEFFECT_NONE && Event->mimeData()->hasText())
    if (const QString Outside = FirstOutsideWindows1252(Event->mimeData()->text());
        !Outside.isEmpty())
      emit CharactersRefused(Outside);
}

TModalResult TOrvikWidget::MessageDlg(const std::string& Text, TMsgDlgType Type,
                                      TMsgDlgButtons Buttons) {
  QMessageBox Box(this);
  Box.setWindowTitle(QApplication::applicationName());
  Box.setText(Windows1252ToQString(Text));
  switch (Type) {
  case TMsgDlgType::mtWarning:
    Box.setIcon(QMessageBox::Warning);
    break;
  case TMsgDlgType::mtError:
    Box.setIcon(QMessageBox::Critical);
    break;
  case TMsgDlgType::mtInformation:
    Box.setIcon(QMessageBox::Information);
    break;
  case TMsgDlgType::mtConfirmation:
    Box.setIcon(QMessageBox::Question);
    break;
  }
  const std::pair<TMsgDlgButtons, QMessageBox::StandardButton> Kinds[] = {
      {mbYes, QMessageBox::Yes},
      {mbNo, QMessageBox::No},
      {mbOK, QMessageBox::Ok},
      {mbCancel, QMessageBox::Cancel},
      {mbAll, QMessageBox::YesToAll}};
  for (const auto& [Button, Standard] : Kinds)
    if (Buttons & Button) Box.addButton(Standard);
  // Qt has no plain "All" button, so YesToAll stands in with a new label and is answered as mrAll
  // below.
  if (Buttons & mbAll) Box.button(QMessageBox::YesToAll)->setText(QStringLiteral("&All"));
  if (Buttons & mbCancel) Box.setEscapeButton(QMessageBox::Cancel);
  // The caret line under an expression lines up only in a fixed-pitch font.
  if (Type == TMsgDlgType::mtError) Box.setStyleSheet("QLabel { font-family: monospace; }");
  // The focus goes back where it was, a Find dialog among them, once the box is answered.
  const QPointer<QWidget> Focused = QApplication::focusWidget();
  const int Answer = Box.exec();
  // Focus within this same window needs no help; only another window has to be activated again.
  if (Focused && Focused->window() != window()) {
    Focused->window()->activateWindow();
    Focused->setFocus(Qt::ActiveWindowFocusReason);
  }
  switch (Answer) {
  case QMessageBox::Yes:
    return mrYes;
  case QMessageBox::No:
    return mrNo;
  case QMessageBox::Ok:
    return mrOk;
  case QMessageBox::YesToAll:
    return mrAll;
  default:
    // Both the Cancel button and closing the box end here. A box offering only OK answers mrOk, so
    // callers get no cancel they did not offer.
    return Buttons == mbOK ? mrOk : mrCancel;
  }
}

std::unique_ptr<TFindDialog> TOrvikWidget::CreateFindDialog(bool Replace) {
  return std::make_unique<TQtFindDialog>(Replace, window());
}

void TOrvikWidget::SetBusy(bool Busy) {
  // Qt stacks override cursors, so each SetBusy(true) needs one SetBusy(false) to bring the old
  // cursor back.
  if (Busy)
    QApplication::setOverrideCursor(Qt::WaitCursor);
  else
    QApplication::restoreOverrideCursor();
}

void TOrvikWidget::PaintControl() {
  // A new size means a new, blank image, so the editor is told that nothing it drew before still
  // holds.
  if (FImage.size() != viewport()->size()) {
    FImage = QImage(viewport()->size(), QImage::Format_RGB32);
    FImage.fill(Qt::white);
    FEditor->InvalidateView();
  }
  FCanvas.SetDevice(&FImage);
  FEditor->Paint();
  // The canvas keeps no device between paints, because FImage may be replaced before the next one.
  FCanvas.SetDevice(nullptr);
}

void TOrvikWidget::DrawOverlay(QPainter& Painter) const {
  // Both invert what is under them.
  Painter.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
  // A negative position means no guide is being dragged. White XORed with a pixel flips its colour
  // bits, so black turns white and the line shows on any background except mid-grey tones, where
  // the contrast is low.
  if (const int GuideX = FEditor->DraggedGuideX(); GuideX >= 0)
    Painter.fillRect(QRect(GuideX, 0, 1, viewport()->height()), Qt::white);
  const TCaretShape& Caret = FEditor->CaretShape();
  if (!Caret.Visible || !FCaretOn) return;
  Painter.fillRect(QRect(Caret.Rect.Left, Caret.Rect.Top, Caret.Rect.Width(), Caret.Rect.Height()),
                   Qt::white);
}

QImage TOrvikWidget::Screen() {
  PaintControl();
  // The overlay goes onto a copy. Drawn into FImage itself, the inverted caret would remain in the
  // back buffer for later paints.
  QImage Shown = FImage.copy();
  QPainter Painter(&Shown);
  DrawOverlay(Painter);
  return Shown;
}

void TOrvikWidget::paintEvent(QPaintEvent*) {
  PaintControl();
  QPainter Painter(viewport());
  Painter.drawImage(0, 0, FImage);
  DrawOverlay(Painter);
}

void TOrvikWidget::resizeEvent(QResizeEvent* Event) {
  QAbstractScrollArea::resizeEvent(Event);
  const int Width = viewport()->width();
  const int Height = viewport()->height();
  // WM_SIZE carries the width in the low 16 bits and the height in the next 16: 800 by 600 gives
  // 800 + 600 * 65536 = 39322400.
  FEditor->Perform(WM_SIZE, 0, static_cast<LPARAM>((Width & 0xFFFF) | ((Height & 0xFFFF) << 16)));
  FEditor->InvalidateView();
}

void TOrvikWidget::keyPressEvent(QKeyEvent* Event) {
  Event->accept();
  RestartBlink();
  // The key runs first as a command and then as text, both inside RunInput, so an exception from
  // the command also skips the typing.
  RunInput([&] {
    std::uint16_t Key = VirtualKeyOf(Event->key());
    if (Key != 0)
      FEditor->KeyDown(Key, ShiftStateOf(Event->modifiers()));
    else
      // A key without a virtual-key code runs no command: its characters are typed, whatever
      // the key before it left.
      FEditor->SetKeyConsumed(false);
    // Alt with a letter is a menu's key, not text; Ctrl and Alt together may be AltGr.
    const Qt::KeyboardModifiers Modifiers = Event->modifiers();
    // This return leaves only the lambda; the event was already accepted above.
    if ((Modifiers & Qt::AltModifier) && !(Modifiers & Qt::ControlModifier)) return;
    TypeText(Event->text());
  });
}

// Text an input method composed arrives whole, typed as keys type it.
void TOrvikWidget::inputMethodEvent(QInputMethodEvent* Event) {
  Event->accept();
  // Events that only update the composition carry no committed text and type nothing.
  if (Event->commitString().isEmpty()) return;
  RestartBlink();
  RunInput([&] {
    FEditor->SetKeyConsumed(false);
    TypeText(Event->commitString());
  });
}

void TOrvikWidget::TypeText(const QString& Text) {
  // In UTF-8 the text is passed on whole, since one character may take several bytes. Other code
  // pages get it byte by byte.
  if (FEditor->CodePage() == TTextEncoding::UTF8) {
    FEditor->KeyPressText(Text.toStdString());
    return;
  }
  const QString Outside = FirstOutsideWindows1252(Text);
  // The check covers the whole text before any of it is typed, so a refused character in the
  // middle leaves nothing half entered.
  if (!Outside.isEmpty()) throw ECharactersRefused(Outside);
  for (char C : QStringToWindows1252(Text)) FEditor->KeyPress(C);
}

// Exceptions must not pass through Qt's event loop, so they all end here if they derive from
// std::exception. The refusal is caught first because it has its own signal carrying the
// characters; the other handlers report a message.
void TOrvikWidget::RunInput(const std::function<void()>& Input) {
  try {
    Input();
  } catch (const ECharactersRefused& Refused) {
    FEditor->SetKeyConsumed(false);
    QApplication::beep();
    emit CharactersRefused(Refused.Characters());
  } catch (const Exception& Failure) {
    QApplication::beep();
    emit CommandFailed(Windows1252ToQString(Failure.Message()));
  } catch (const std::exception& Failure) {
    // A failure of a handler the editor called (OnChange and the like) ends only the key.
    QApplication::beep();
    emit CommandFailed(QString::fromLocal8Bit(Failure.what()));
  }
}

void TOrvikWidget::mousePressEvent(QMouseEvent* Event) {
  const std::optional<TMouseButton> Button = ButtonOf(Event->button());
  if (!Button) return Event->ignore();
  const TPoint P = ControlPoint(Event->position());
  FEditor->MouseDown(*Button, MouseShiftStateOf(*Event), P.X, P.Y);
  RestartBlink();
  Event->accept();
}

void TOrvikWidget::mouseDoubleClickEvent(QMouseEvent* Event) {
  // Qt sends a double-click event in place of the second press, so a fast second click of another
  // button is passed on as a press and not lost.
  if (Event->button() != Qt::LeftButton) return mousePressEvent(Event);
  const TPoint P = ControlPoint(Event->position());
  FEditor->DoubleClick(MouseShiftStateOf(*Event), P.X, P.Y);
  RestartBlink();
  Event->accept();
}

void TOrvikWidget::mouseMoveEvent(QMouseEvent* Event) {
  const TPoint P = ControlPoint(Event->position());
  FEditor->MouseMove(MouseShiftStateOf(*Event), P.X, P.Y);
  Event->accept();
}

void TOrvikWidget::mouseReleaseEvent(QMouseEvent* Event) {
  const std::optional<TMouseButton> Button = ButtonOf(Event->button());
  if (!Button) return Event->ignore();
  const TPoint P = ControlPoint(Event->position());
  // MouseUp comes before the capture test below, since handling the release may itself start or
  // end the capture.
  FEditor->MouseUp(*Button, MouseShiftStateOf(*Event), P.X, P.Y);
  // Panning goes on after the middle button is let go: only a grab keeps the moves coming.
  if (FCaptured && Event->buttons() == Qt::NoButton) viewport()->grabMouse();
  Event->accept();
}

void TOrvikWidget::wheelEvent(QWheelEvent* Event) {
  // A sideways notch moves as many columns as a notch moves lines.
  const int PerNotch = QGuiApplication::styleHints()->wheelScrollLines();
  // angleDelta is in eighths of a degree, 120 for one notch of a common wheel; the editor receives
  // it unscaled along with the lines per notch.
  const QPoint Turn = Event->angleDelta();
  FEditor->MouseWheel(Turn.y(), PerNotch);
  FEditor->HorizontalWheel(Turn.x(), PerNotch);
  Event->accept();
}

bool TOrvikWidget::focusNextPrevChild(bool Next) {
  // Returning false keeps Qt from moving the focus, and Tab then arrives in keyPressEvent like
  // other keys.
  return FEditor->WantTab() ? false : QAbstractScrollArea::focusNextPrevChild(Next);
}

void TOrvikWidget::focusInEvent(QFocusEvent* Event) {
  QAbstractScrollArea::focusInEvent(Event);
  FEditor->Perform(WM_SETFOCUS, 0, 0);
  RestartBlink();
  viewport()->update();
}

void TOrvikWidget::focusOutEvent(QFocusEvent* Event) {
  QAbstractScrollArea::focusOutEvent(Event);
  FEditor->Perform(WM_KILLFOCUS, 0, 0);
  FBlink.stop();
  viewport()->update();
}

void TOrvikWidget::RestartBlink() {
  // Starting with the caret shown keeps it visible while the user types or clicks, as each such
  // event begins a full interval anew.
  FCaretOn = true;
  FBlink.start(CaretBlinkMilliseconds, this);
}

void TOrvikWidget::timerEvent(QTimerEvent* Event) {
  // The blink timer belongs to the widget and is handled without telling the editor, which only
  // knows the timers in FTimers.
  if (Event->timerId() == FBlink.timerId()) {
    FCaretOn = !FCaretOn;
    viewport()->update();
    return;
  }
  auto It = std::find_if(FTimers.begin(), FTimers.end(),
                         [Event](const auto& Timer) { return Timer.second == Event->timerId(); });
  // Timers found in neither place may be the base class's own, so they are passed on.
  if (It == FTimers.end()) return QAbstractScrollArea::timerEvent(Event);
  // The control may kill or restart the timer while it handles it.
  const std::uintptr_t Id = It->first;
  FEditor->Perform(WM_TIMER, static_cast<WPARAM>(Id), 0);
}

} // namespace orvik
