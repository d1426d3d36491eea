// What the show model asks of the application core about the open show. The core implements it and
// registers the program-wide instance when it creates the hub; without one, no show is open.
#pragma once
#include <cstdint>

#include <QString>

#include "links/DeviceVariable.h"
#include "model/VEKTypes.h"

class TLogCommander;

// What a screen needs to know of one router of the open show.
struct TShowMatrixInfo {
  QString name;
  int32_t maxInputs = 0;   // router inputs 1 .. maxInputs
  int32_t maxOutputs = 0;  // router outputs 1 .. maxOutputs
  int32_t tempoSwitch = 0; // ms to wait after a route before the routed signal is used
};

class IShowHost {
public:
  virtual ~IShowHost() = default;
  // True while the current user has a show open.
  virtual bool HasCurrentShow() const = 0;
  // The hub's log manager; null for none.
  virtual TLogCommander *LogCommander() const { return nullptr; }
  // False when no show is open or it has no router with that identifier.
  virtual bool GetMatrixInfo(int32_t Id, TShowMatrixInfo &Info) const { return false; }
  // Routes Input to Output (both from 1) on the open show's router Id; nothing without that router.
  virtual void SetMatrixInputToOutput(int32_t Id, int32_t Input, int32_t Output) {}
  // An internal write of a remote-control variable: stored, and sent to the peer when it changed.
  virtual void SetServerVar(TVEKServerVariables Variable, const TIndexList &Indexes, uint16_t Value) {}
  // The console's log setting, which a T-bar move's silence gives back.
  virtual bool LogActivatedSetting() const { return true; }
};

// The registered host, or null. Registering null unregisters.
IShowHost *GetShowHost();
void SetShowHost(IShowHost *Host);
// True when a host is registered and it has a show open.
bool ShowIsOpen();
// The registered host's log manager, or null.
TLogCommander *ShowLogCommander();

// The routers of a show carry the identifiers 1 to this bound; sources and inputs name theirs by
// identifier, -1 for none.
inline constexpr int32_t VEKMatrixIdMax = 16;
// Inputs and outputs of the largest router model, counted from 1.
inline constexpr int32_t VEKMatrixPortMax = 64;

// -1 or 1 .. VEKMatrixIdMax.
inline bool VEKMatrixIdValid(int32_t Id) { return Id == -1 || (Id >= 1 && Id <= VEKMatrixIdMax); }
