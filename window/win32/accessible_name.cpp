/*
 * Annotates a window's client object with accessibility properties through the MSAA property
 * service. The exported functions each pick a property and hand it to setText or setNumber, which
 * differ in the type of value they send. No state is kept between calls: each one creates the
 * service, sets or clears a single property and lets the service go. False means that the service
 * could not be created or that it refused the change.
 */
#include "window/win32/accessible_name.h"

#include <oleacc.h>
#include <wrl/client.h>

#include <string>

namespace {

// MinGW's oleacc.h declares the interface without its uuid.
constexpr IID iidAccPropServices = {0x6e26e776, 0x04f0, 0x495d, {0x80, 0xe4, 0x33, 0x30, 0x35, 0x2e, 0x31, 0x69}};
constexpr CLSID clsidAccPropServices = {0xb5f8350b, 0x0548, 0x48b1, {0xa6, 0xee, 0x88, 0xbd, 0x00, 0xb4, 0xa5, 0xe7}};
// PROPID_ACC_NAME and PROPID_ACC_DESCRIPTION
constexpr GUID propertyName = {0x608d3df8, 0x8128, 0x4aa7, {0xa4, 0x28, 0xf5, 0x5e, 0x49, 0x26, 0x72, 0x91}};
constexpr GUID propertyDescription = {0x4d48dfe4, 0xbd3f, 0x491f, {0xa6, 0x48, 0x49, 0x2d, 0x6f, 0x20, 0xc5, 0x88}};
// PROPID_ACC_ROLE
constexpr GUID propertyRole = {0xcb905ff2, 0x7bd1, 0x4c05, {0xb3, 0xc8, 0xe6, 0xc2, 0x41, 0x36, 0x4d, 0x70}};
// UI Automation's LiveSetting, which MinGW's headers do not name.
constexpr GUID propertyLiveSetting = {0xc12bcd8e, 0x2a8e, 0x4950, {0x8a, 0xe7, 0x36, 0x25, 0x11, 0x1d, 0x58, 0xeb}};
constexpr LONG livePolite = 1;

Microsoft::WRL::ComPtr<IAccPropServices> propertyServices()
{
    Microsoft::WRL::ComPtr<IAccPropServices> services;
    if (FAILED(CoCreateInstance(clsidAccPropServices, nullptr, CLSCTX_INPROC_SERVER, iidAccPropServices,
                                reinterpret_cast<void **>(services.GetAddressOf()))))
        return nullptr;
    return services;
}

bool setText(HWND control, const GUID &property, std::u16string_view text)
{
    const auto services = propertyServices();
    if (!services)
        return false;
    MSAAPROPID id = property;
    // Clearing removes the annotation, so the control's own answer counts again.
    if (text.empty())
        return SUCCEEDED(services->ClearHwndProps(control, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF, &id, 1));
    // A view need not end in a null, which SetHwndPropStr relies on; the copy supplies it. Both
    // character types are 16 bits wide on Windows, so the units carry over one for one.
    const std::wstring wideText(text.begin(), text.end());
    return SUCCEEDED(
        services->SetHwndPropStr(control, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF, property, wideText.c_str()));
}

bool setNumber(HWND control, const GUID &property, LONG number)
{
    const auto services = propertyServices();
    if (!services)
        return false;
    VARIANT value;
    VariantInit(&value);
    // The tag has to match the union member filled in: VT_I4 goes with lVal. A number owns no
    // memory, so no VariantClear is needed.
    value.vt = VT_I4;
    value.lVal = number;
    return SUCCEEDED(services->SetHwndProp(control, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF, property, value));
}

} // namespace

bool setAccessibleName(HWND control, std::u16string_view name)
{
    return setText(control, propertyName, name);
}

bool setAccessibleDescription(HWND control, std::u16string_view description)
{
    return setText(control, propertyDescription, description);
}

bool makePoliteLiveRegion(HWND control)
{
    return setNumber(control, propertyLiveSetting, livePolite);
}

bool makePicture(HWND control)
{
    return setAccessibleRole(control, ROLE_SYSTEM_GRAPHIC);
}

bool setAccessibleRole(HWND control, long role)
{
    return setNumber(control, propertyRole, role);
}
