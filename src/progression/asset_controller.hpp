#pragma once
// The single access point to the designer data: AssetController::Instance->MissionAsset() etc.
// The first controller registers, survives scene loads and keeps its catalogue for the process;
// a later duplicate destroys its own object. The catalogue is given at creation, already loaded
// (AssetCatalogue::LoadFolder), so every lookup afterwards is a plain map lookup.

#include "host/core/singleton_component.hpp"
#include "progression/asset_catalogue.hpp"

namespace hs {

class AssetController : public SingletonComponent<AssetController> {
 public:
  explicit AssetController(AssetCatalogue catalogue) : _catalogue(std::move(catalogue)) {}

  hs::AudioAsset& AudioAsset() { return _catalogue.Audio; }
  const hs::AudioAsset& AudioAsset() const { return _catalogue.Audio; }
  // Mission entries are mutable: the mission controller writes their CurrentCounter.
  hs::MissionAsset& MissionAsset() { return _catalogue.Missions; }
  const hs::MissionAsset& MissionAsset() const { return _catalogue.Missions; }
  const hs::ShopItemAsset& ShopItemAsset() const { return _catalogue.ShopItems; }

 private:
  AssetCatalogue _catalogue;
};

}  // namespace hs
