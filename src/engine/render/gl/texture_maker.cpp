/*
 * Callers queue orders under the mutex and get futures back; a single thread takes the orders off
 * the two queues, does the GL work outside the lock and then fulfils the promises. Copies go
 * before new textures. When `enter` fails, the thread still runs and answers each order with 0 or
 * false, so that no future is left waiting.
 */
#include "engine/render/gl/texture_maker.h"

#include <utility>

#include "engine/render/gl/texture_cache.h"

namespace ZUVI {

// `thread_` is declared last, so the mutex, the queues and the flags exist before `Run` uses them.
TextureMaker::TextureMaker(std::function<bool()> enter, std::function<void()> leave)
    : thread_([this, enter = std::move(enter), leave = std::move(leave)]() mutable {
        Run(std::move(enter), std::move(leave));
      }) {}

TextureMaker::~TextureMaker() {
  {
    const std::lock_guard lock(mutex_);
    ending_ = true;
  }
  wake_.notify_one();
  thread_.join();
}

std::shared_future<GLuint> TextureMaker::Make(int width, int height, int levels, bool repeat) {
  Order order{.width = width, .height = height, .levels = levels, .repeat = repeat};
  // Taken before the order, promise and all, is moved into the queue.
  std::shared_future<GLuint> made = order.made.get_future().share();
  {
    const std::lock_guard lock(mutex_);
    // Tested under the lock that guards the queue: orders queued before the flag fell are answered
    // by `Run`, later ones here.
    if (!working_) {
      order.made.set_value(0);
      return made;
    }
    orders_.push_back(std::move(order));
  }
  wake_.notify_one();
  return made;
}

std::shared_future<bool> TextureMaker::Copy(GLuint from, GLuint to, int width, int height) {
  CopyOrder order{.from = from, .to = to, .width = width, .height = height};
  std::shared_future<bool> done = order.done.get_future().share();
  {
    const std::lock_guard lock(mutex_);
    if (!working_) {
      order.done.set_value(false);
      return done;
    }
    copies_.push_back(std::move(order));
  }
  wake_.notify_one();
  return done;
}

bool TextureMaker::working() const {
  const std::lock_guard lock(mutex_);
  return working_;
}

void TextureMaker::Run(std::function<bool()> enter, std::function<void()> leave) {
  const bool entered = enter();
  for (;;) {
    std::unique_lock lock(mutex_);
    if (!entered) working_ = false;
    wake_.wait(lock, [this] { return ending_ || !orders_.empty() || !copies_.empty(); });
    if (!copies_.empty()) {
      CopyOrder copy = std::move(copies_.front());
      copies_.pop_front();
      lock.unlock();
      if (entered) CopyNow(copy);
      copy.done.set_value(entered);
      continue;
    }
    // With both queues empty, the wait ends only for `ending_`, so what was queued before the end
    // is still done.
    if (orders_.empty()) break;
    Order order = std::move(orders_.front());
    orders_.pop_front();
    lock.unlock();
    if (!entered) {
      order.made.set_value(0);
      continue;
    }
    const GLuint name = MakeGlTexture(order.width, order.height, order.levels);
    if (order.repeat) {
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
    }
    // A texture still bound here would keep its memory after the device's context deletes it.
    glBindTexture(GL_TEXTURE_2D, 0);
    // The device's context sees the texture as made once it binds it after this.
    glFinish();
    order.made.set_value(name);
  }
  if (entered) {
    // Needs the context, so it comes before `leave`. Names still 0, where nothing was copied, are
    // ignored by GL.
    glDeleteFramebuffers(1, &read_framebuffer_);
    glDeleteFramebuffers(1, &draw_framebuffer_);
  }
  leave();
}

void TextureMaker::CopyNow(const CopyOrder& order) {
  if (!read_framebuffer_) {
    glGenFramebuffers(1, &read_framebuffer_);
    glGenFramebuffers(1, &draw_framebuffer_);
  }
  glBindFramebuffer(GL_READ_FRAMEBUFFER, read_framebuffer_);
  glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, order.from, 0);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, draw_framebuffer_);
  glFramebufferTexture2D(GL_DRAW_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, order.to, 0);
  glBlitFramebuffer(0, 0, order.width, order.height, 0, 0, order.width, order.height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  // Attached, a texture that the device deletes would keep its memory here.
  glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, 0, 0);
  glFramebufferTexture2D(GL_DRAW_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, 0, 0);
  // The device's context sees the copy once this returns.
  glFinish();
}

}  // namespace ZUVI
