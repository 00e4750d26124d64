#pragma once
// A coin: bursts out of the enemy, flashes from 4 s and is gone at 7 s
// unless taken; with the coin magnet it flies to the hero after 2 s.
#include <string>

#include "battle/BaseItemDrop.h"

class ItemDropCoin : public BaseItemDrop {
public:
    static constexpr float kTimeOut = 7;
    static constexpr float kFlashFrom = 4;
    static constexpr float kFlashInterval = 0.2f;
    static constexpr float kMagnetDelay = 2;
    static constexpr float kMagnetSpeed = 25;

    float timerDisappear = 0;
    float timerFlash = 0;
    bool flagFlash = false;
    bool isAutoMoveToPlayer = false;
    std::string methodNameAutoMove = "ActiveAutoMove";

    const char* TypeName() const override { return "ItemDropCoin"; }

    void Active(const ItemDropData& data, engine::Vector2 position) override;
    void Deactive() override;
    void ActiveAutoMove();

    void Update() override;
    void OnTriggerEnter2D(engine::Collider2D* other) override;
};
