#pragma once
// The meta-game's managers in the game scene: the player data store, whose start-up brings up the picker,
// the events and the trophies, the event timer, the collections and the reward hand-over; and the trophy
// template with its month cups. The trophies stand on a hidden shelf until the calendar screen has its
// own.
namespace engine {
class GameObject;
}
class ServerClient;

namespace scenes {

void BuildMetaManagers(engine::GameObject* managers);
// The content client with its three workers on one object, which starts at once: the seed, the reachability
// check and the catalogue.
ServerClient* BuildContentClient(engine::GameObject* parent);

}  // namespace scenes
