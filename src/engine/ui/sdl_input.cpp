/*
 * Translates SDL events into calls on `Input`, and switches SDL's text input to match the focused
 * field. Pointer positions go through the window's `ToLogical` first, whether they come from the
 * mouse or a finger. Key presses and typed text take separate paths: named keys arrive as key
 * events, characters as text events, and a paste is typed like text.
 */
#include "engine/ui/sdl_input.h"

#include <SDL.h>

#include <memory>

#include "engine/ui/hit_test.h"
#include "engine/ui/input_field.h"

namespace ZUVI {
namespace {

/// Finger ids follow the mouse's 0.
constexpr SDL_FingerID kFingerIds = 1 << 20;

std::optional<Key> KeyOf(SDL_Keycode code) {
  switch (code) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK: return Key::Back;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return Key::Enter;
    case SDLK_BACKSPACE: return Key::Backspace;
    case SDLK_DELETE: return Key::Delete;
    case SDLK_TAB: return Key::Tab;
    case SDLK_SPACE: return Key::Space;
    case SDLK_LEFT: return Key::Left;
    case SDLK_RIGHT: return Key::Right;
    case SDLK_UP: return Key::Up;
    case SDLK_DOWN: return Key::Down;
    case SDLK_HOME: return Key::Home;
    case SDLK_END: return Key::End;
    case SDLK_a: return Key::A;
    case SDLK_d: return Key::D;
    default: return std::nullopt;
  }
}

void FeedKey(const SDL_KeyboardEvent& event, Input& input) {
  if (event.keysym.sym == SDLK_v && (event.keysym.mod & (KMOD_CTRL | KMOD_GUI))) {
    // SDL hands over ownership of the clipboard string, which must be released with `SDL_free`.
    const std::unique_ptr<char, decltype(&SDL_free)> pasted(SDL_GetClipboardText(), SDL_free);
    if (pasted) input.TypeText(pasted.get());
  } else if (const std::optional<Key> key = KeyOf(event.keysym.sym)) {
    // Holding a key repeats it, as moving a caret or erasing needs, but Back and Enter count once
    // per press.
    if (!event.repeat || (*key != Key::Back && *key != Key::Enter)) input.PressKey(*key);
  }
}

void FeedFinger(const SDL_TouchFingerEvent& event, const Window& window, Input& input) {
  SDL_Window* const touched = SDL_GetWindowFromID(event.windowID);
  // Indirect devices such as trackpads are left out, because their coordinates refer to the pad
  // and not to the window.
  if (!touched || SDL_GetTouchDeviceType(event.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
  glm::ivec2 size;
  SDL_GetWindowSize(touched, &size.x, &size.y);
  // SDL gives finger positions as shares of the window: (0.5, 0.25) in a window of 800 by 600 is
  // (400, 150) before the conversion to logical pixels.
  const Vec2 position = window.ToLogical(Vec2(event.x, event.y) * Vec2(size));
  // Keeps the low 20 bits and adds 1, so an id fits an int and is never the mouse's 0: finger 0
  // becomes 1.
  const int id = 1 + static_cast<int>(event.fingerId & (kFingerIds - 1));
  if (event.type == SDL_FINGERDOWN) input.PointerDown(position, id);
  if (event.type == SDL_FINGERMOTION) input.PointerMove(position, id);
  if (event.type == SDL_FINGERUP) input.PointerUp(position, id);
}

}  // namespace

void FeedInput(const SDL_Event& event, const Window& window, Input& input) {
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      // SDL also reports touches as mouse events under this id. They are dropped, as the finger
      // events already cover them and a tap would count twice.
      if (event.button.button != SDL_BUTTON_LEFT || event.button.which == SDL_TOUCH_MOUSEID) return;
      const Vec2 position = window.ToLogical(Vec2(event.button.x, event.button.y));
      return event.type == SDL_MOUSEBUTTONDOWN ? input.PointerDown(position) : input.PointerUp(position);
    }
    case SDL_MOUSEMOTION:
      if (event.motion.which == SDL_TOUCH_MOUSEID) return;
      return input.PointerMove(window.ToLogical(Vec2(event.motion.x, event.motion.y)));
    case SDL_MOUSEWHEEL: return input.Wheel({event.wheel.preciseX, event.wheel.preciseY});
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: return FeedFinger(event.tfinger, window, input);
    case SDL_KEYDOWN: return FeedKey(event.key, input);
    case SDL_TEXTINPUT: return input.TypeText(event.text.text);
    case SDL_TEXTEDITING: return input.Compose(event.edit.text);
    default: return;
  }
}

void SyncTextInput(const Window& window, const Input& input) {
  const Ref<InputField> field = input.Focused();
  // Acts only when focus and SDL's state disagree, so calling it each frame does not restart the
  // text input.
  if (static_cast<bool>(field) == static_cast<bool>(SDL_IsTextInputActive())) return;
  if (!field) return SDL_StopTextInput();
  const Rect area = ScreenRectOf(field->node());
  // SDL's rectangles start at the top left and run down, while y runs up in the interface, so the
  // corner is the least x with the greatest y.
  const glm::ivec2 corner = window.FromLogical({area.min.x, area.max.y});
  const glm::ivec2 size = glm::ivec2(window.FromLogical({area.max.x, area.min.y})) - corner;
  const SDL_Rect rect{corner.x, corner.y, size.x, size.y};
  SDL_SetTextInputRect(&rect);
  SDL_StartTextInput();
}

}  // namespace ZUVI
