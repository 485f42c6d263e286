#include "levels/heroes/hero_controller.h"

namespace ember {

template <class Self>
void HeroController<Self>::StartPlayer() {}
template <class Self>
void HeroController<Self>::SetWithChangePlayer() {}
template <class Self>
void HeroController<Self>::SwapChangeOrder() {}
template <class Self>
void HeroController<Self>::CheckMagnet() {}
template <class Self>
void HeroController<Self>::SetMagnet(bool) {}
template <class Self>
void HeroController<Self>::StartAttack() {}
template <class Self>
void HeroController<Self>::KillDoneNomal() {}
template <class Self>
void HeroController<Self>::StopMove() {}
template <class Self>
void HeroController<Self>::ContinueMove() {}
template <class Self>
void HeroController<Self>::Flip() {}
template <class Self>
void HeroController<Self>::JumpWithSpring(float) {}
template <class Self>
void HeroController<Self>::SetSortingOrder(bool) {}
template <class Self>
void HeroController<Self>::CharacterDead() {}
template <class Self>
void HeroController<Self>::ExploreBoom() {}
template <class Self>
void HeroController<Self>::ReviveDelayWithAds() {}
template <class Self>
void HeroController<Self>::OpenDoorrr() {}
template <class Self>
void HeroController<Self>::SetWinAnimation(int, int) {}
template <class Self>
void HeroController<Self>::SetDoorAnimation(std::string) {}
template <class Self>
void HeroController<Self>::KillDoneRescue(Vec2) {}

template class HeroController<FireController>;
template class HeroController<IceController>;

}  // namespace ember
