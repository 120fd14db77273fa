// The free list of one class: makes a new object with the class's argument-less constructor
// when no free one is left.
#pragma once
#include <memory>

#include "framework/pool/PoolBase.h"

namespace pl {

struct PoolAccess {
  template <typename T>
  static std::unique_ptr<IPoolable> Create() {
    return std::unique_ptr<IPoolable>(new T());
  }
};

class TypePool : public PoolBase {
public:
  using Factory = std::unique_ptr<IPoolable> (*)();

  TypePool(const std::type_info& elementType, Factory factory)
      : PoolBase(elementType), factory_(factory) {}

  IPoolable* Get() override;

private:
  Factory factory_;
};

}  // namespace pl
