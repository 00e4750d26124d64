/*
 * Stores a place's avatar, then posts the event so listeners find it set.
 */
#include "menus/CellViewTournamentRankData.h"

#include "core/EventDispatcher.h"

void CellViewTournamentRankData::SetAvatar(const engine::SpritePtr& sprite) {
    sprAvatar = sprite;
    EventDispatcher::Instance()->PostEvent(EventID::GetFacebookAvatarDone, nullptr);
}
