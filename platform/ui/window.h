// Windows: position and size on the screen, title, work space, the pointer, the parent window, the
// Control array, redraw, opening and closing, and the resize event by which the window system tells a
// window its new size.
//
// X, Y, Width and Height are the window's outer frame in runtime units on the screen. The work space is
// what lies inside the frame and below the title bar; controls are positioned in it, and PointerX, PointerY,
// WorkSpaceWidth and WorkSpaceHeight are measured in it.
//
//   Ref<w_main> w;
//   Open(w);                       // constructor events, then open; the first control in tab order
//                                  // gets the focus
//   Close(*w);                     // closequery (1 refuses), close, then the window is destroyed
//
// Response windows open with OpenWithParm and block in a modal loop (response.h).
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/ui/container.h"
#include "platform/ui/message.h"

namespace rt::ui {

enum class WindowType : uint8_t { Main, Child, Popup, Response };

// How the window system changed a window's size, as its resize event tells it (the runtime's numbers).
enum class SizeType : uint32_t { Restored = 0, Minimized = 1, Maximized = 2 };

class Window : public GraphicObject, public ControlContainer {
  public:
    explicit Window(std::string class_name, WindowType type = WindowType::Main);

    Property<int32_t> X{this};
    Property<int32_t> Y{this};
    Property<int32_t> Width{this, 2000};
    Property<int32_t> Height{this, 1200};
    Property<std::string> Title{this};
    // The icon of the title bar: "AppIcon!" for the application's own, or a picture file's name.
    Property<std::string> Icon{this, "AppIcon!"};
    Property<bool> TitleBar{this, true};
    Property<bool> Border{this, true};
    // The user may resize the window by its frame and maximise it; otherwise it keeps the size it has.
    Property<bool> Resizable{this, false};
    // Centred on the screen when it opens.
    Property<bool> Center{this, false};
    Property<int32_t> BackColor{this, 67108864};

    Event<long()> open{this, "open"};
    // Returning 1 refuses the close.
    Event<long()> closequery{this, "closequery"};
    Event<long()> close{this, "close"};
    // The window system resized the window (WindowResized): how, and the work space's new width and
    // height in runtime units, which WorkSpaceWidth and WorkSpaceHeight already answer.
    Event<long(SizeType sizetype, int32_t newwidth, int32_t newheight)> resize{this, "resize"};

    WindowType window_type() const { return type_; }
    // The work space: its top-left corner on the screen and its size.
    int32_t WorkSpaceX() const;
    int32_t WorkSpaceY() const;
    int32_t WorkSpaceWidth() const;
    int32_t WorkSpaceHeight() const;
    // Sizes the window so that its work space is `width` by `height`.
    void ResizeWorkSpace(int32_t width, int32_t height);
    // The pointer in the work space.
    int32_t PointerX() const;
    int32_t PointerY() const;
    // The window this one was opened with as its parent, or nullptr.
    Window* ParentWindow() const { return parent_window_.get(); }
    Object* GetParent() const override { return parent_window_.get(); }
    int Move(int32_t x, int32_t y);
    int Resize(int32_t width, int32_t height);
    // Suspends (false) or resumes (true) painting; 1.
    int SetRedraw(bool redraw);
    bool redraw() const { return redraw_; }
    // True between its opening and its close.
    bool is_open() const { return open_; }

    Point ClientOrigin() const override { return {0, 0}; }

    // The frame: the border across and down, and the title bar, as the runtime's usual look draws them: a
    // dialog frame of 3 pixels and a caption of 19, in runtime units (PixelsToUnits, units.h).
    static constexpr int32_t kBorderWidth = 14;
    static constexpr int32_t kBorderHeight = 12;
    static constexpr int32_t kTitleBarHeight = 76;

  protected:
    void ConstructOwned() override { ConstructControls(); }
    void DestroyOwned() override;

  private:
    friend int OpenWindow(std::unique_ptr<Window> window, Window* parent, const std::optional<Parm>& parm);
    friend int Close(Window& window);
    friend int CloseWithReturn(Window& window, const Parm& value);
    friend void ForceClose(Window& window);
    static void FinishClose(Window& window);

    WindowType type_;
    Ref<Window> parent_window_;
    Ref<GraphicObject> focus_before_open_;
    bool open_ = false;
    bool closing_ = false;
    bool redraw_ = true;
    std::optional<Parm> return_value_;
};

// Opens `window` with `parent` as its parent window (for a response window without one, the active
// window): the Message object takes `parm` when given, then the constructor events, the centring, the open
// event, and the focus goes to the first control in tab order (the window itself when it has none) unless
// the open event placed it in the window. A response window then runs its modal loop (response.h) and this
// returns once it has closed. 1, or -1 when `window` is null.
int OpenWindow(std::unique_ptr<Window> window, Window* parent = nullptr,
               const std::optional<Parm>& parm = std::nullopt);

// Opens a new window of class W and stores it in `variable`: 1.
template <class W>
int Open(Ref<W>& variable, Window* parent = nullptr) {
    auto owned = std::make_unique<W>();
    variable = Ref<W>(owned.get());
    return OpenWindow(std::move(owned), parent);
}

// Closes `window`: its closequery event (1 refuses: the window stays open and this returns 0), its close
// event, the windows it is the parent of (closed without asking), then it is destroyed. When the focus was
// in it, the focus goes back to where it was before the window opened. 1 when closed, -1 for a window that
// is not open.
int Close(Window& window);

// Closes `window` without its closequery event (the close of its parent, a modal loop that had to end).
void ForceClose(Window& window);

// The window system resized `window` (the user dragged its frame or maximised, minimised or restored it,
// or the screen had no room for it): `type` says how, and `width` by `height` runtime units is its work
// space now (0 by 0 while minimised, when the window keeps its own size for its return). The work space
// takes the size, then the resize event runs, in one dispatch. 1; -1, changing nothing, for a window that
// is not open or a negative size.
int WindowResized(Window& window, SizeType type, int32_t width, int32_t height);

// Closes `window` (as Close) and, once it has closed, puts `value` in the Message object for the opener
// (message.h says which field). 1 closed, 0 refused, -1 not open.
int CloseWithReturn(Window& window, const Parm& value);
template <class T>
requires(!std::is_same_v<std::remove_cvref_t<T>, Parm>) int CloseWithReturn(Window& window, T&& value) {
    return CloseWithReturn(window, MakeParm(std::forward<T>(value)));
}

}  // namespace rt::ui
