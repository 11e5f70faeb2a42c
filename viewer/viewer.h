// The viewer: shows every open platform window of one runtime context as a Qt top-level window and keeps
// them in step with the runtime. It owns no state of its own beyond its Qt widgets: each paint reads the
// runtime, and the widgets repaint when the context's revision says that something changed.
//
//   QApplication app(argc, argv);
//   rt::ui::Context& context = rt::ui::Runtime();
//   vandrelmark::viewer::Viewer viewer(context);  // message boxes and response windows now go through Qt
//   rt::ui::Open(w_main);                          // appears at the next sync
//   return app.exec();                             // ends when the last platform window has closed
//
// While it lives, the viewer is the context's message-box handler, response-window driver and the listener
// of its pointer shape, links the context's clipboard and text measure to Qt's (text_services.h), shows an
// open drop-down list in a window of its own (dropdown_popup.h), and tells the context when the
// application is deactivated and activated; at its end it gives the context a recording handler and a
// scripted driver back.
#pragma once

#include <QImage>
#include <QPainter>
#include <QRect>
#include <QTimer>
#include <cstdint>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "platform/ui/context.h"
#include "platform/ui/window.h"
#include "viewer/activation.h"
#include "viewer/picture_store.h"
#include "viewer/pointer_cursor.h"
#include "viewer/qt_owned.h"
#include "viewer/text_services.h"

namespace vandrelmark::viewer {

class DropDownPopup;
class QtResponseDriver;
class WindowWidget;

class Viewer {
  public:
    // `pictures` is where picture files are found; by default the folder the build draws the add-on's
    // pictures into.
    explicit Viewer(rt::ui::Context& context, PictureStore pictures = DefaultPictures());
    ~Viewer();
    Viewer(const Viewer&) = delete;
    Viewer& operator=(const Viewer&) = delete;

    static PictureStore DefaultPictures();
    // Drops the platform plugin's notices about window features it lacks ("This plugin does not support
    // raise()"), which the offscreen platform prints for every window; other messages pass on.
    static void SilencePlatformNotices();

    // Brings the Qt windows in line with the runtime: a widget for each open platform window, none for a
    // closed one, titles, sizes and visibility taken over, and a repaint when the revision moved. Runs by
    // itself on a timer and after every piece of input.
    void Sync();
    // The Qt window of a platform window, or nullptr.
    WindowWidget* WidgetFor(const rt::ui::Window& window) const;
    // The part of the screen that windows may take, in pixels: the runtime's screen (on a display the
    // real screen's available area, which the viewer gives the runtime), where the real screen's
    // available area begins. Every window is fitted into it (screen_fit.h).
    QRect AvailableArea() const;

    // `window`'s work space as a picture, painted as the screen shows it: where the window's or a
    // control's redraw is off, as it was last rendered.
    QImage Render(const rt::ui::Window& window) const;
    // `window` with its frame (window_frame.h) around Render's work space, for pictures made offscreen,
    // where no window manager draws one: the picture of FrameRect(window). Its caption is the active
    // window's while it is the runtime's active window and the application is active.
    QImage RenderWithFrame(const rt::ui::Window& window) const;
    // The open drop-down list as the screen shows it over its window: its picture, and the window and the
    // place in that window's work space (pixels) where it lies; nullopt while no list is open.
    struct DropDownPicture {
        QImage image;
        const rt::ui::Window* window = nullptr;
        QPoint at;
    };
    std::optional<DropDownPicture> RenderDropDown() const;
    // The window that shows the open drop-down list (nullptr until a list first opens).
    DropDownPopup* drop_down_popup() const { return popup_.get(); }

    // Called by the widgets after each piece of input they gave the runtime.
    void AfterInput();
    // The mouse wheel turned by `notches` (positive: down) over `point` of `window`.
    void Wheel(rt::ui::Window& window, rt::ui::Point point, int notches);

    // Ends the application with `code`: the nested loops of open response windows and message boxes end
    // too, and the runtime closes those windows.
    void Quit(int code);
    bool quitting() const { return quitting_; }
    // Quit once every platform window has closed (on by default).
    void SetQuitWhenLastWindowCloses(bool quit) { quit_when_empty_ = quit; }

    rt::ui::Context& context() const { return context_; }
    const PictureStore& pictures() const { return pictures_; }
    // The pointer shape the running script set, shown over the whole application.
    ScriptPointer& script_pointer() { return script_pointer_; }

  private:
    using WidgetPtr = LaterPtr<WindowWidget>;

    // Paints `window`'s work space (the painter's origin at its top-left corner) over `previous`, the
    // picture last rendered (nullptr for none).
    void Paint(QPainter& painter, const rt::ui::Window& window, const QImage* previous) const;

    rt::ui::Context& context_;
    PictureStore pictures_;
    ScriptPointer script_pointer_;
    std::shared_ptr<QtResponseDriver> driver_;
    std::vector<WidgetPtr> widgets_;
    // Each window's picture as last rendered.
    mutable std::vector<std::pair<rt::ui::Ref<const rt::ui::Window>, QImage>> frames_;
    TextServices text_services_{context_};
    LaterPtr<DropDownPopup> popup_;
    QTimer timer_;
    ApplicationActivation activation_{*this};
    uint64_t painted_revision_ = 0;
    bool quitting_ = false;
    bool quit_when_empty_ = true;
    bool had_window_ = false;
};

}  // namespace vandrelmark::viewer
