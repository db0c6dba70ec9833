// Textures made on a thread of their own.
#pragma once

#include <epoxy/gl.h>

#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <mutex>
#include <thread>

namespace ZUVI {

/// Makes the storage of textures on a context of its own that shares the device's names, on a thread of its own,
/// so that the frame that asks for a large page does not wait while it is made: the software renderer clears a new
/// texture's memory as it makes it, and the fresh pages that it touches cost about 0.7 ms a megabyte.
class TextureMaker {
 public:
  /// `enter` makes the shared context current on the maker's thread, and is false where it cannot; `leave` lets go
  /// of it there, and of whatever `enter` left, as the thread ends, whether or not it could.
  TextureMaker(std::function<bool()> enter, std::function<void()> leave);
  TextureMaker(const TextureMaker&) = delete;
  TextureMaker& operator=(const TextureMaker&) = delete;
  /// Makes what was asked for, then ends the thread: a name made and not taken is the device's to delete.
  ~TextureMaker();

  /// A texture as `MakeGlTexture` makes it, with repeated edges where `repeat`, once it is made and there for the
  /// device's context to bind. 0 where the maker's context could not be made current.
  std::shared_future<GLuint> Make(int width, int height, int levels, bool repeat);
  /// Copies the whole of texture `from` over texture `to`, both `width` by `height` and of one format, ahead of any
  /// texture still to be made. True once the copy is done, false where the maker's context could not be made
  /// current. Neither may be drawn into, nor `to` read, until then.
  std::shared_future<bool> Copy(GLuint from, GLuint to, int width, int height);
  /// Whether the thread's context works: false once it could not be made current.
  bool working() const;

 private:
  struct Order {
    int width = 0, height = 0, levels = 1;
    bool repeat = false;
    std::promise<GLuint> made;
  };
  struct CopyOrder {
    GLuint from = 0, to = 0;
    int width = 0, height = 0;
    std::promise<bool> done;
  };
  void Run(std::function<bool()> enter, std::function<void()> leave);
  /// On the maker's thread, with its context current.
  void CopyNow(const CopyOrder& order);

  mutable std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<Order> orders_;
  std::deque<CopyOrder> copies_;
  /// The maker's own framebuffers for copies: a framebuffer is not shared between contexts.
  GLuint read_framebuffer_ = 0, draw_framebuffer_ = 0;
  bool ending_ = false;
  bool working_ = true;
  std::thread thread_;
};

}  // namespace ZUVI
