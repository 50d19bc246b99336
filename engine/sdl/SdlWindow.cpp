/*
 * Owns one SDL window and translates between SDL's events and the engine's. poll() drains the SDL
 * queue into separate lists of input and window events, turning window coordinates with y down
 * into drawable pixels with y up; push_input() does the reverse and queues the result, so injected
 * input comes back through the next poll(). Both take their scale from the ratio of
 * drawable_size() to size(). Between calls the object remembers the last mouse position, the
 * fingers that are down, and the focus, pause and quit state.
 */
#include "engine/sdl/SdlWindow.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"

namespace engine {

namespace {

SDL_Window* sdl(void* w) { return static_cast<SDL_Window*>(w); }

// The control keys need the switch because their codes lie outside the printable range 32 to 126.
// That range is cast straight across, so KeyCode must use the same numbers there, and its F1 to
// F12 must be consecutive: SDLK_F3 becomes F1 + 2.
KeyCode key_code(SDL_Keycode k) {
  switch (k) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK:
      return KeyCode::Escape;
    case SDLK_BACKSPACE: return KeyCode::Backspace;
    case SDLK_TAB: return KeyCode::Tab;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      return KeyCode::Return;
    case SDLK_DELETE: return KeyCode::Delete;
    case SDLK_LEFT: return KeyCode::Left;
    case SDLK_RIGHT: return KeyCode::Right;
    case SDLK_UP: return KeyCode::Up;
    case SDLK_DOWN: return KeyCode::Down;
    default: break;
  }
  if (k >= SDLK_F1 && k <= SDLK_F12) return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (k - SDLK_F1));
  if (k >= 32 && k < 127) return static_cast<KeyCode>(k);
  return KeyCode::Unknown;
}

// Reverse of key_code() for injected keys. Where two SDL keys share one KeyCode, the main one is
// chosen: Escape gives SDLK_ESCAPE, not the back key, and Return is not the keypad's Enter.
SDL_Keycode sdl_key(KeyCode k) {
  switch (k) {
    case KeyCode::Escape: return SDLK_ESCAPE;
    case KeyCode::Backspace: return SDLK_BACKSPACE;
    case KeyCode::Tab: return SDLK_TAB;
    case KeyCode::Return: return SDLK_RETURN;
    case KeyCode::Delete: return SDLK_DELETE;
    case KeyCode::Left: return SDLK_LEFT;
    case KeyCode::Right: return SDLK_RIGHT;
    case KeyCode::Up: return SDLK_UP;
    case KeyCode::Down: return SDLK_DOWN;
    default: break;
  }
  int code = static_cast<int>(k);
  int f1 = static_cast<int>(KeyCode::F1);
  if (code >= f1 && code < f1 + 12) return SDLK_F1 + (code - f1);
  if (code >= 32 && code < 127) return code;
  return SDLK_UNKNOWN;
}

// SDL numbers left, middle and right 1, 2 and 3, while the engine has right as 1 and middle as 2,
// so those two swap. Further buttons just shift down: SDL's 4 becomes 3.
int mouse_button(Uint8 b) {
  switch (b) {
    case SDL_BUTTON_LEFT: return 0;
    case SDL_BUTTON_RIGHT: return 1;
    case SDL_BUTTON_MIDDLE: return 2;
    default: return b - 1;
  }
}

}  // namespace

WindowSize SdlWindow::fit_portrait(int usable_width, int usable_height, float fraction) {
  fraction = std::clamp(fraction, 0.05f, 1.f);
  double h = std::floor(usable_height * fraction);
  double w = std::floor(h * 9 / 16);
  double max_w = std::floor(usable_width * fraction);
  if (w > max_w) {
    w = max_w;
    h = std::floor(w * 16 / 9);
  }
  return {std::max(1, static_cast<int>(w)), std::max(1, static_cast<int>(h))};
}

std::unique_ptr<SdlWindow> SdlWindow::create(const SdlWindowOptions& options) {
  // Touches arrive as finger events; the mouse copies SDL makes of them would double every tap.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  // The opposite direction is off too, or a mouse click could also arrive as a finger event.
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  // Read when a renderer is created, so it has to be set before that.
  SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    Log::errorf("Window: cannot start video: {}", SDL_GetError());
    return nullptr;
  }
  int w = options.width, h = options.height;
  if (w <= 0 || h <= 0) {
    // Stands in when SDL cannot report the display's bounds; creation then goes on with a warning.
    // One missing dimension is enough to have both replaced by the fitted size.
    SDL_Rect usable{0, 0, 1080, 1920};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) Log::warningf("Window: no display bounds: {}", SDL_GetError());
    WindowSize fit = fit_portrait(usable.w, usable.h, options.display_fraction);
    w = fit.width;
    h = fit.height;
  }
  Uint32 flags = SDL_WINDOW_ALLOW_HIGHDPI;
  if (options.resizable) flags |= SDL_WINDOW_RESIZABLE;
  if (options.hidden) flags |= SDL_WINDOW_HIDDEN;
  SDL_Window* window =
      SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h, flags);
  if (!window) {
    Log::errorf("Window: cannot create: {}", SDL_GetError());
    // SDL counts subsystem starts, so each successful start needs one matching quit, here or in
    // the destructor.
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    return nullptr;
  }
  return std::unique_ptr<SdlWindow>(new SdlWindow(window));
}

// Takes ownership of the window and of the subsystem start made in create().
SdlWindow::SdlWindow(void* window) : window_(window) {}

SdlWindow::~SdlWindow() {
  // The window goes first, as it needs the video subsystem that the next line may shut down.
  SDL_DestroyWindow(sdl(window_));
  SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

WindowSize SdlWindow::size() const {
  WindowSize s;
  SDL_GetWindowSize(sdl(window_), &s.width, &s.height);
  return s;
}

// Size in real pixels, which on a high-DPI display can exceed size(). A renderer attached to the
// window is asked first, then the GL drawable, and the plain window size is the last resort.
WindowSize SdlWindow::drawable_size() const {
  WindowSize s;
  if (SDL_Renderer* r = SDL_GetRenderer(sdl(window_))) {
    if (SDL_GetRendererOutputSize(r, &s.width, &s.height) == 0) return s;
  }
  SDL_GL_GetDrawableSize(sdl(window_), &s.width, &s.height);
  if (s.width <= 0 || s.height <= 0) return size();
  return s;
}

void SdlWindow::set_title(const std::string& title) { SDL_SetWindowTitle(sdl(window_), title.c_str()); }

// Takes positions in drawable pixels with y up. With a 400x800 window and an 800x1600 drawable,
// (200, 1500) is queued as (100, 50), and poll() turns that back into (200, 1500). Rounding to
// whole window units can move a point by a pixel: x 201 returns as 202. Pointer input is sent as
// mouse events, so touch and pointer id are not carried over.
void SdlWindow::push_input(const InputEvent& event) {
  WindowSize win = size();
  WindowSize px = drawable_size();
  float sx = win.width > 0 ? float(px.width) / win.width : 1.f;
  float sy = win.height > 0 ? float(px.height) / win.height : 1.f;
  int x = static_cast<int>(std::lround(event.position.x / sx));
  int y = static_cast<int>(std::lround((px.height - event.position.y) / sy));
  // Zeroing matters: it leaves the mouse id different from SDL_TOUCH_MOUSEID, which poll() drops,
  // and the wheel direction normal, so poll() does not negate it.
  SDL_Event e{};
  switch (event.type) {
    case InputEventType::PointerDown:
    case InputEventType::PointerUp:
      e.type = event.type == InputEventType::PointerDown ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
      e.button.windowID = SDL_GetWindowID(sdl(window_));
      e.button.button = static_cast<Uint8>(event.button == 1 ? SDL_BUTTON_RIGHT
                                            : event.button == 2 ? SDL_BUTTON_MIDDLE
                                                                : SDL_BUTTON_LEFT);
      e.button.state = event.type == InputEventType::PointerDown ? SDL_PRESSED : SDL_RELEASED;
      e.button.clicks = 1;
      e.button.x = x;
      e.button.y = y;
      break;
    case InputEventType::PointerMove:
      e.type = SDL_MOUSEMOTION;
      e.motion.windowID = SDL_GetWindowID(sdl(window_));
      e.motion.x = x;
      e.motion.y = y;
      e.motion.xrel = static_cast<Sint32>(std::lround(event.delta.x / sx));
      e.motion.yrel = static_cast<Sint32>(std::lround(-event.delta.y / sy));
      break;
    case InputEventType::Wheel:
      e.type = SDL_MOUSEWHEEL;
      e.wheel.windowID = SDL_GetWindowID(sdl(window_));
      // poll() reads these precise values; the whole-number fields below lose the fraction. The
      // event's position is not sent, so the wheel acts at the last mouse position poll() has
      // seen.
      e.wheel.preciseX = event.wheel.x;
      e.wheel.preciseY = event.wheel.y;
      e.wheel.x = static_cast<Sint32>(event.wheel.x);
      e.wheel.y = static_cast<Sint32>(event.wheel.y);
      break;
    case InputEventType::KeyDown:
    case InputEventType::KeyUp: {
      e.type = event.type == InputEventType::KeyDown ? SDL_KEYDOWN : SDL_KEYUP;
      e.key.windowID = SDL_GetWindowID(sdl(window_));
      e.key.state = event.type == InputEventType::KeyDown ? SDL_PRESSED : SDL_RELEASED;
      e.key.repeat = event.repeat ? 1 : 0;
      e.key.keysym.sym = sdl_key(event.key);
      break;
    }
  }
  if (SDL_PushEvent(&e) < 0) Log::warningf("Window: input not queued: {}", SDL_GetError());
}

// Appends to both lists without clearing them, in the order SDL delivered the events.
void SdlWindow::poll(std::vector<InputEvent>& input, std::vector<WindowEvent>& window) {
  WindowSize win = size();
  WindowSize px = drawable_size();
  float sx = win.width > 0 ? float(px.width) / win.width : 1.f;
  float sy = win.height > 0 ? float(px.height) / win.height : 1.f;
  // Screen space runs y up from the bottom-left pixel row.
  auto mouse_point = [&](int x, int y) { return Vector2{x * sx, px.height - y * sy}; };
  // Maps SDL's finger ids to small, stable pointer numbers; -1 marks a free slot. With fingers A
  // and B in slots 0 and 1, lifting A frees 0 for the next finger while B stays 1. Only a finger
  // going down may claim a slot; for others an unknown id gives -1.
  auto finger_slot = [&](SDL_FingerID id, bool add) {
    for (std::size_t i = 0; i < fingers_.size(); ++i)
      if (fingers_[i] == id) return static_cast<int>(i);
    if (!add) return -1;
    for (std::size_t i = 0; i < fingers_.size(); ++i)
      if (fingers_[i] == -1) {
        fingers_[i] = id;
        return static_cast<int>(i);
      }
    fingers_.push_back(id);
    return static_cast<int>(fingers_.size() - 1);
  };
  // Every report goes on, even one that repeats the window's state: the app may have changed its own meanwhile
  // (input brings a paused or unfocused app back), and it drops what changes nothing.
  auto set_focused = [&](bool f) {
    focused_ = f;
    window.push_back(f ? WindowEvent::FocusGained : WindowEvent::FocusLost);
  };
  // Minimised or hidden, nobody sees the game: that is the pause, and such a window has no focus either.
  auto set_paused = [&](bool p) {
    // FocusLost is therefore reported before Paused. Resuming does not restore focus; that waits
    // for SDL's own focus event.
    if (p) set_focused(false);
    paused_ = p;
    window.push_back(p ? WindowEvent::Paused : WindowEvent::Resumed);
  };

  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    InputEvent ev;
    switch (e.type) {
      case SDL_QUIT:
        quit_requested_ = true;
        window.push_back(WindowEvent::QuitRequested);
        break;
      case SDL_APP_WILLENTERBACKGROUND: set_paused(true); break;
      case SDL_APP_DIDENTERFOREGROUND: set_paused(false); break;
      case SDL_WINDOWEVENT:
        // Window events of any other SDL window are ignored.
        if (e.window.windowID != SDL_GetWindowID(sdl(window_))) break;
        switch (e.window.event) {
          case SDL_WINDOWEVENT_CLOSE:
            // Closing the last window makes SDL send SDL_QUIT as well, so QuitRequested can arrive
            // twice.
            quit_requested_ = true;
            window.push_back(WindowEvent::QuitRequested);
            break;
          // Shown without focus the window is still played: focus is not the pause.
          case SDL_WINDOWEVENT_FOCUS_GAINED: set_focused(true); break;
          case SDL_WINDOWEVENT_FOCUS_LOST: set_focused(false); break;
          case SDL_WINDOWEVENT_MINIMIZED:
          case SDL_WINDOWEVENT_HIDDEN: set_paused(true); break;
          // Restored from a maximised size it was never paused: the app drops the repeat.
          case SDL_WINDOWEVENT_RESTORED:
          case SDL_WINDOWEVENT_SHOWN: set_paused(false); break;
          // SDL sends this for resizes by the user and by the program alike, so
          // SDL_WINDOWEVENT_RESIZED needs no case of its own.
          case SDL_WINDOWEVENT_SIZE_CHANGED: window.push_back(WindowEvent::Resized); break;
          default: break;
        }
        break;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP:
        // Drops mouse events SDL made from touches, in case the hint set in create() is not in
        // force.
        if (e.button.which == SDL_TOUCH_MOUSEID) break;
        ev.type = e.type == SDL_MOUSEBUTTONDOWN ? InputEventType::PointerDown : InputEventType::PointerUp;
        ev.button = mouse_button(e.button.button);
        ev.position = mouse_point(e.button.x, e.button.y);
        // SDL's button events carry no relative motion, so the delta is measured from the last
        // known mouse position.
        ev.delta = ev.position - Vector2{last_x_, last_y_};
        last_x_ = ev.position.x;
        last_y_ = ev.position.y;
        input.push_back(ev);
        break;
      case SDL_MOUSEMOTION:
        if (e.motion.which == SDL_TOUCH_MOUSEID) break;
        ev.type = InputEventType::PointerMove;
        ev.position = mouse_point(e.motion.x, e.motion.y);
        // Motion is scaled like positions, with y negated because the engine's y runs up: a yrel
        // of 3 at a scale of 2 gives -6.
        ev.delta = {e.motion.xrel * sx, -e.motion.yrel * sy};
        last_x_ = ev.position.x;
        last_y_ = ev.position.y;
        input.push_back(ev);
        break;
      case SDL_MOUSEWHEEL:
        if (e.wheel.which == SDL_TOUCH_MOUSEID) break;
        ev.type = InputEventType::Wheel;
        // Uses the position remembered from the last button or motion event.
        ev.position = {last_x_, last_y_};
        ev.wheel = {e.wheel.preciseX, e.wheel.preciseY};
        // With a flipped direction SDL reports opposite signs; negating restores the usual ones.
        if (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) ev.wheel = -ev.wheel;
        input.push_back(ev);
        break;
      case SDL_FINGERDOWN:
      case SDL_FINGERUP:
      case SDL_FINGERMOTION: {
        int slot = finger_slot(e.tfinger.fingerId, e.type == SDL_FINGERDOWN);
        // A move or lift of a finger whose press was not seen here is dropped.
        if (slot < 0) break;
        ev.type = e.type == SDL_FINGERDOWN ? InputEventType::PointerDown
                  : e.type == SDL_FINGERUP ? InputEventType::PointerUp
                                           : InputEventType::PointerMove;
        ev.pointer_id = slot;
        ev.is_touch = true;
        // Finger coordinates are fractions of the window, so they scale by the drawable size
        // directly: y 0.25 in 1600 rows becomes 1200.
        ev.position = {e.tfinger.x * px.width, (1 - e.tfinger.y) * px.height};
        ev.delta = {e.tfinger.dx * px.width, -e.tfinger.dy * px.height};
        // Freed only after pointer_id was set, so the PointerUp still carries the finger's number.
        if (e.type == SDL_FINGERUP) fingers_[slot] = -1;
        input.push_back(ev);
        break;
      }
      case SDL_KEYDOWN:
      case SDL_KEYUP:
        ev.type = e.type == SDL_KEYDOWN ? InputEventType::KeyDown : InputEventType::KeyUp;
        ev.key = key_code(e.key.keysym.sym);
        // Repeats from a held key are passed on with this flag, leaving the receiver to ignore
        // them or not.
        ev.repeat = e.key.repeat != 0;
        input.push_back(ev);
        break;
      default: break;
    }
  }
}

}  // namespace engine
