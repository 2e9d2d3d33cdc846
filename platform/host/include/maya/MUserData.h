// What a draw override prepares for its drawing. Viewport 2.0 owns it.
#pragma once

class MUserData {
public:
    /// Data that is not deleted after use comes back to the next prepareForDraw().
    explicit MUserData(bool deleteAfterUse) : m_deleteAfterUse(deleteAfterUse) {}
    virtual ~MUserData() = default;

    bool deleteAfterUse() const { return m_deleteAfterUse; }

private:
    bool m_deleteAfterUse;
};
