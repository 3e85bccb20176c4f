#pragma once

#include "platform/prefs/SettingsStore.h"

#include <gtest/gtest.h>

#include <memory>

namespace vantrel::testing {

// A fresh in-memory preference store per test, installed as the active one.
class StoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        store_ = engine::SettingsStore::inMemory();
        engine::SettingsStore::setActive(store_.get());
    }
    void TearDown() override { engine::SettingsStore::setActive(nullptr); }

    engine::SettingsStore& raw() { return *store_; }

private:
    std::unique_ptr<engine::SettingsStore> store_;
};

} // namespace vantrel::testing
