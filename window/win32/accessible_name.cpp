#include "window/win32/accessible_name.h"

#include <oleacc.h>
#include <wrl/client.h>

#include <string>

namespace {

// MinGW's oleacc.h declares the interface without its uuid.
constexpr IID iidAccPropServices = {0x6e26e776, 0x04f0, 0x495d, {0x80, 0xe4, 0x33, 0x30, 0x35, 0x2e, 0x31, 0x69}};
constexpr CLSID clsidAccPropServices = {0xb5f8350b, 0x0548, 0x48b1, {0xa6, 0xee, 0x88, 0xbd, 0x00, 0xb4, 0xa5, 0xe7}};
// PROPID_ACC_NAME
constexpr GUID propertyName = {0x608d3df8, 0x8128, 0x4aa7, {0xa4, 0x28, 0xf5, 0x5e, 0x49, 0x26, 0x72, 0x91}};

} // namespace

bool setAccessibleName(HWND control, std::u16string_view name)
{
    Microsoft::WRL::ComPtr<IAccPropServices> services;
    if (FAILED(CoCreateInstance(clsidAccPropServices, nullptr, CLSCTX_INPROC_SERVER, iidAccPropServices,
                                reinterpret_cast<void **>(services.GetAddressOf()))))
        return false;
    const std::wstring text(name.begin(), name.end());
    return SUCCEEDED(
        services->SetHwndPropStr(control, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF, propertyName, text.c_str()));
}
