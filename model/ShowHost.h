// What the show model asks of the application core about the open show. The core implements it and
// registers the program-wide instance when it creates the hub; without one, no show is open.
#pragma once

class IShowHost {
public:
  virtual ~IShowHost() = default;
  // True while the current user has a show open.
  virtual bool HasCurrentShow() const = 0;
};

// The registered host, or null. Registering null unregisters.
IShowHost *GetShowHost();
void SetShowHost(IShowHost *Host);
// True when a host is registered and it has a show open.
bool ShowIsOpen();

#include <cstdint>

// The routers of a show carry the identifiers 1 to this bound; sources and inputs name theirs by
// identifier, -1 for none.
inline constexpr int32_t VEKMatrixIdMax = 16;
// Inputs and outputs of the largest router model, counted from 1.
inline constexpr int32_t VEKMatrixPortMax = 64;

// -1 or 1 .. VEKMatrixIdMax.
inline bool VEKMatrixIdValid(int32_t Id) { return Id == -1 || (Id >= 1 && Id <= VEKMatrixIdMax); }
