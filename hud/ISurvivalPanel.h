#pragma once
// The survival wave and score panel, registered with UIController by the
// survival floor. The HUD shows its object exactly in survival mode.
class ISurvivalPanel {
public:
    virtual ~ISurvivalPanel() = default;
    virtual void Init() = 0;
};
