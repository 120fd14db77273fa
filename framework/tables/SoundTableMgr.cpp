/*
 * Maps the sound table's columns and turns a sound name into a resource path, after checking that
 * an audio file stands behind it.
 */
#include "framework/tables/SoundTableMgr.h"

#include "engine/App.h"

namespace pl {

std::span<const TableColumn> Sound::Columns() {
  static constexpr TableColumn columns[] = {
      Column<&Sound::ID>("ID"), Column<&Sound::Name>("Name"), Column<&Sound::URL>("URL")};
  return columns;
}

SoundTableMgr& SoundTableMgr::Instance() {
  static SoundTableMgr instance;
  return instance;
}

const std::vector<std::string>& SoundTableMgr::ClipExtensions() {
  static const std::vector<std::string> extensions = {".wav", ".ogg", ".mp3"};
  return extensions;
}

std::optional<std::string> SoundTableMgr::LoadClip(const std::string& name) {
  const std::vector<Sound>* rows = GetAll();
  if (rows == nullptr) return std::nullopt;
  for (const Sound& row : *rows) {
    if (row.Name != name) continue;
    // App::Current is reached only once an App is known to exist.
    if (row.URL.empty() || !engine::App::Exists()) return std::nullopt;
    const auto file = engine::App::Current().resources().Resolve(row.URL, ClipExtensions());
    if (!file) return std::nullopt;
    const std::string& path = *file;
    // The resolved file must itself end in a clip extension, so a URL that leads to another kind
    // of file is refused. The caller gets the table's URL, not the resolved path.
    for (const std::string& ext : ClipExtensions())
      if (path.size() >= ext.size() && path.compare(path.size() - ext.size(), ext.size(), ext) == 0)
        return row.URL;
    return std::nullopt;
  }
  return std::nullopt;
}

}  // namespace pl
