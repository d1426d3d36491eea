// What the preset and layout viewers read of the screen they picture: its settings, stage presets,
// display sizes, element geometry, the switchers' limits and the screen's checks. The shell hands the
// viewers the current screen of the open show through this interface, so that a viewer needs neither
// the hub nor a family driver.
#pragma once
#include <cstdint>
#include <functional>

#include <QString>

#include "model/Geometry.h"
#include "model/VEKTypes.h"

class TobElement;
class TobLayout;
class TobPreset;
class TobSource;

class IViewerScreen {
public:
  virtual ~IViewerScreen() = default;

  virtual QString Name() const = 0;
  virtual TVEKScreenMode ScreenMode() const = 0;
  virtual TVEKSoftedgeType SoftedgeType() const = 0;
  // Overlap of two blended pictures, in pixels.
  virtual int32_t SoftedgeCovering() const = 0;
  virtual TVEKPresetType SelectedPresetType() const = 0;
  // The stage preset of SelectedPresetType; null for none.
  virtual TobPreset *GetSelectedPreset() = 0;
  virtual TobPreset *GetCurrentPreset() = 0;
  virtual TobPreset *GetNextPreset() = 0;

  // The switchers' answers.
  virtual int32_t GetNbDevices() = 0;
  virtual int32_t GetMaxPIPs(TVEKScreenMode Mode) = 0;
  virtual int32_t GetMaxLayers(TVEKScreenMode Mode, TVEKSourceType SourceType) = 0;

  // Width and height of display Index in pixels; (0, 0) for a display the mode lacks.
  virtual TPoint GetDisplaySize(int Index) = 0;
  // Top left and size of an element in display pixels, with or without its border zone.
  virtual TPoint GetElementPosition(const TobElement *Element, bool WithBorder) = 0;
  virtual TPoint GetElementSize(const TobElement *Element, bool WithBorder) = 0;
  // The source the element shows; null for none.
  virtual TobSource *GetElementSource(const TobElement *Element) = 0;

  // Whether the switchers take one more element of that type in that stage preset (and on that display).
  virtual bool CheckPresetAddElementType(TVEKPresetType PresetType, TVEKElementType ElementType) = 0;
  virtual bool CheckPresetDisplayAddElementType(TVEKPresetType PresetType, int Display,
                                                TVEKElementType ElementType) = 0;
  virtual bool CheckPresetLayoutAvailable(TVEKPresetType PresetType) = 0;
  // Layers of the source type that the stage preset takes on the device.
  virtual int32_t CheckDevicePresetSourceTypeLayerUsed(int Device, TVEKPresetType PresetType,
                                                       TVEKSourceType SourceType) = 0;
  // The screen's layout of picture-in-picture windows; null for none.
  virtual TobLayout *GetLayout() = 0;
};

// The screen a viewer pictures, asked anew at every drawing; null without a hub, an open show or a
// current screen.
using TViewerCurrentScreen = std::function<IViewerScreen *()>;
// A touch picked element Index of the type's list in the shown preset.
using TViewerSelectElement = std::function<void(TVEKElementType Type, int Index)>;
