// Device services. The desktop implementation does the real thing; FakeDevice records calls.
#pragma once
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace engine {

struct ScreenMetrics {
  int width = 450;
  int height = 800;
  int topInset = 0;
  float dpi = 96.0f;
  int refreshRate = 60;
};

class Device {
public:
  virtual ~Device() = default;
  virtual ScreenMetrics Screen() const = 0;
  virtual std::string Model() const = 0;
  virtual std::string OperatingSystem() const = 0;
  // Engine name of the system language ("English", "ChineseSimplified", ...).
  virtual std::string SystemLanguage() const = 0;
  virtual const std::string& DataPath() const = 0;
  virtual bool OpenURL(const std::string& url) = 0;
  virtual void SetClipboard(const std::string& text) = 0;
  virtual std::string GetClipboard() const = 0;
  virtual std::int64_t FreeDiskBytes() const = 0;
  virtual void SetBrightness(float value01) = 0;
  virtual float GetBrightness() const = 0;
};

// Desktop: std::filesystem for the data folder and disk space, xdg-open for URLs,
// SDL for clipboard and screen (when the SDL backend runs).
class DesktopDevice : public Device {
public:
  // Creates the data folder when missing.
  explicit DesktopDevice(std::string dataPath);
  // Engine language name of a POSIX locale ("zh_TW.UTF-8" -> "ChineseTraditional").
  static std::string LanguageFromLocale(const std::string& locale);
  ScreenMetrics Screen() const override;
  std::string Model() const override;
  std::string OperatingSystem() const override;
  // From $LANGUAGE, $LC_ALL, $LC_MESSAGES, $LANG: the first one set.
  std::string SystemLanguage() const override;
  const std::string& DataPath() const override { return dataPath_; }
  // http, https, mailto and appstream only; started without a shell.
  bool OpenURL(const std::string& url) override;
  void SetClipboard(const std::string& text) override;
  std::string GetClipboard() const override;
  // -1 when the data folder's file system cannot be asked.
  std::int64_t FreeDiskBytes() const override;
  void SetBrightness(float value01) override { brightness_ = value01; }
  float GetBrightness() const override { return brightness_; }
  void SetScreen(const ScreenMetrics& m) { screen_ = m; }
  // The program OpenURL starts (tests point it at a harmless one).
  void SetUrlOpener(std::string program) { urlOpener_ = std::move(program); }

private:
  std::string dataPath_;
  std::string urlOpener_ = "xdg-open";
  ScreenMetrics screen_;
  float brightness_ = 1.0f;
  std::string clipboardFallback_;
};

// Tests and headless runs: fixed answers, every call recorded.
class FakeDevice : public Device {
public:
  explicit FakeDevice(std::string dataPath = ".") : dataPath_(std::move(dataPath)) {}
  ScreenMetrics Screen() const override { return screen; }
  std::string Model() const override { return model; }
  std::string OperatingSystem() const override { return os; }
  std::string SystemLanguage() const override { return language; }
  const std::string& DataPath() const override { return dataPath_; }
  bool OpenURL(const std::string& url) override { openedUrls.push_back(url); return true; }
  void SetClipboard(const std::string& text) override { clipboard = text; }
  std::string GetClipboard() const override { return clipboard; }
  std::int64_t FreeDiskBytes() const override { return freeDisk; }
  void SetBrightness(float value01) override { brightness = value01; }
  float GetBrightness() const override { return brightness; }

  ScreenMetrics screen{720, 1280, 0, 96.0f, 60};
  std::string model = "Fake Device";
  std::string os = "Fake OS 1.0";
  std::string language = "English";
  std::string clipboard;
  std::int64_t freeDisk = 8LL * 1024 * 1024 * 1024;
  float brightness = 1.0f;
  std::vector<std::string> openedUrls;

private:
  std::string dataPath_;
};

}  // namespace engine
