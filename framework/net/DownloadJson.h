// Downloads of remote text (JSON lists) and images, answered through a callback on the main
// thread. Failures are answered, not logged: "" for text, nullopt for an image. No cache:
// every call downloads again. One instance, an engine component, published at its Start.
#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/Component.h"

namespace pl {

class DownloadJson : public engine::Component {
public:
  using TextCallback = std::function<void(const std::string& text)>;
  using TextureCallback = std::function<void(std::optional<std::vector<std::uint8_t>> image)>;

  // The published instance, or null before its Start.
  static DownloadJson* Instance();

  ~DownloadJson() override;
  void Start() override;
  // Answers the requests whose address was refused (at the next frame, like any other answer).
  void Update() override;

  // The body text, or "" on a refused address, a network error or an HTTP error status.
  void DownloadText(const std::string& address, TextCallback callback);
  // The encoded bytes of a PNG or JPEG image (the renderer decodes them), or nullopt on a
  // refused address, a network or HTTP error, or a body that is no such image.
  void DownloadTexture(const std::string& address, TextureCallback callback);

  static bool IsImage(std::span<const std::uint8_t> bytes);

private:
  std::vector<std::function<void()>> refused_;
};

}  // namespace pl
