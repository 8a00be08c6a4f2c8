/*
 * Carries what the dialog shows: the content and the cancel switch come from the constructor,
 * while title and button names start from defaults.
 */
#pragma once

#include "ui/core/MessageData.h"

#include <memory>
#include <string>

// The OK and yes/no dialog's record.
class MessageNormalData : public MessageData {
public:
    static constexpr const char* DefaultTitleStr = "Confirm";
    static constexpr const char* DefaultEnterStr = "Confirm";
    static constexpr const char* DefaultCancelStr = "Cancel";

    MessageNormalData(const std::string& content, Callback yesCallback, Callback noCallback, bool isShowCancel);
    // Both the OK button and a cancel path run `callback`.
    static std::shared_ptr<MessageNormalData> CreateYes(const std::string& msg, Callback callback);
    // Unlike CreateYes, shows the cancel button and keeps a separate callback for each answer.
    static std::shared_ptr<MessageNormalData> CreateYesNo(const std::string& msg, Callback yesCallback,
                                                          Callback noCallback);

    // Appended to the resource path to find the dialog template.
    std::string ResName() const override { return "MessageNormal"; }

    std::string MainContent;
    bool IsShowCancel = false;
    // Public, so a caller can replace these before the dialog reads them.
    std::string TitleName = DefaultTitleStr;
    std::string EnterBtnName = DefaultEnterStr;
    std::string CancelBtnName = DefaultCancelStr;
};
