#pragma once
// The controllers of the "Game" scene that outlive a run: the save record, the designer data,
// score and coins, missions, music and effects. (The fairness controller is made with the world,
// scenes/game_scene.hpp.)
//
// ORDER: the save controller loads the save file when it is awoken, and every controller that
// reads the record or the catalogue when it is created comes after it, so they are created as
//   SaveGameController, AssetController, GameController, MissionController, AudioController,
//   UIPrivacyController, AnalyticsController, KochavaController
// (the scene's objects are awoken in creation order once the whole scene is built). Each sits on
// a root object of its own, named after its class.
//
// LOADING THE SCENE AGAIN: the persistent controllers from the first load are still registered,
// so none of them is made again (the singleton rules would destroy a duplicate anyway; not making
// it also spares reading the catalogue twice). The mission controller lives with the scene and is
// made at every load. The same goes for the opening music (opening_music.hpp) and the window's
// close button (window_close.hpp: saves, then quits).
//
// Services and settings come from `services`; a service a controller cannot do without that is
// missing (storage or crypto for the save controller, audio for the audio controller) is logged
// as an error and that controller is left out. A designer catalogue that does not load is logged
// with all its problems and the game goes on without missions, shop items or sounds.
//
// Settings: the controllers' own (GameController, AudioController, UIPrivacyController and
// KochavaController ::ConfigFromSettings), and
//   gameController.defaultIconSprite       sprite name of the game's icon ("logo_badge")

namespace hs {

class Engine;
struct PlatformServices;

void BuildGameControllers(Engine& engine, const PlatformServices& services);

}  // namespace hs
