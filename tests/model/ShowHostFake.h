// A show host for the model tests: registered while alive, with a show open or not as the test sets it.
#pragma once
#include "model/ShowHost.h"

struct FakeShowHost : IShowHost {
  explicit FakeShowHost(bool Open) : open(Open) { SetShowHost(this); }
  ~FakeShowHost() override { SetShowHost(nullptr); }
  FakeShowHost(const FakeShowHost &) = delete;
  FakeShowHost &operator=(const FakeShowHost &) = delete;
  bool HasCurrentShow() const override { return open; }
  bool open;
};
