// A web page shown inside a rectangle of the game: fetched, laid out in the game's own fonts, and scrolled by finger.
#pragma once

#include <memory>
#include <string>

#include "base/math.h"
#include "engine/scene/component.h"
#include "platform/html_page.h"
#include "platform/http.h"

namespace ZUVI {

class WebPage : public Component {
 public:
  /// A page of the link, an http or https one, in a new node that fills `rect`. A link of any other kind opens
  /// nothing: a page may hand out links, and none of them may start a program.
  static WebPage* ShowLink(Node& rect, const std::string& link);
  static WebPage* ShowHtml(Node& rect, const std::string& html);

  const std::string& link() const { return link_; }
  bool loaded() const { return loaded_; }
  /// Fades out and goes.
  void Close();

 private:
  void Fetch(const std::string& link);
  /// Lays the page out on a thread of its own; the frames go on, and the page shows once it is ready.
  void Present(const std::string& html);
  void OnUpdate() override;
  void Show(const HtmlPicture& picture);

  std::string link_;
  std::unique_ptr<HtmlLayoutJob> layout_;
  Vec2 size_{};
  bool loaded_ = false;
  std::shared_ptr<HttpCall> call_;
};

}  // namespace ZUVI
