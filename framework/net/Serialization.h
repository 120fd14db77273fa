// JSON wrappers for containers kept in the store: a list as {"target":[…]}, and a dictionary
// as {"keys":[…],"values":[…]} (pair i is keys[i] → values[i]; on reading, the shorter list
// decides the size and a repeated key keeps its first value).
#pragma once
#include <algorithm>
#include <map>
#include <type_traits>
#include <tuple>
#include <utility>
#include <vector>

#include "framework/net/JsonField.h"

namespace pl {

template <typename... T>
class Serialization;

template <typename T>
class Serialization<T> {
public:
  Serialization() = default;
  explicit Serialization(std::vector<T> list) : target(std::move(list)) {}
  const std::vector<T>& ToList() const { return target; }

  std::vector<T> target;

  static constexpr auto JsonFields() { return std::tuple{JsonField{"target", &Serialization::target}}; }
};

template <typename K, typename V>
class Serialization<K, V> {
public:
  Serialization() = default;
  explicit Serialization(std::map<K, V> dictionary) : target(std::move(dictionary)) {}
  template <typename Map>
    requires(!std::is_same_v<std::remove_cvref_t<Map>, Serialization>)
  explicit Serialization(const Map& dictionary) : target(dictionary.begin(), dictionary.end()) {}
  const std::map<K, V>& ToDictionary() const { return target; }

  void OnBeforeSerialize() {
    keys.clear();
    values.clear();
    for (const auto& [k, v] : target) {
      keys.push_back(k);
      values.push_back(v);
    }
  }
  void OnAfterDeserialize() {
    target.clear();
    const std::size_t n = std::min(keys.size(), values.size());
    for (std::size_t i = 0; i < n; ++i) target.emplace(keys[i], values[i]);
  }

  std::vector<K> keys;
  std::vector<V> values;
  std::map<K, V> target;  // not written

  static constexpr auto JsonFields() {
    return std::tuple{JsonField{"keys", &Serialization::keys}, JsonField{"values", &Serialization::values}};
  }
};

}  // namespace pl
