// Localized text hook. The toolkit knows no languages: the framework installs a resolver
// (its language table) and objects set text by key through GObject::SetTextKey.
#pragma once
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ui {

using TextResolverFn = std::function<std::optional<std::string>(std::string_view key)>;

// Process-wide; an empty function removes the resolver (then every key resolves to nothing).
void SetTextResolver(TextResolverFn resolver);
std::optional<std::string> ResolveText(std::string_view key);
// Puts values[i] into every "{i}" of `pattern`; other braces stay as they are.
std::string FormatText(std::string_view pattern, const std::vector<std::string>& values);

}  // namespace ui
