/*
 * Drives radios and rotators through Hamlib's C interface and turns its return codes into the
 * program's own device reasons. Opening a device makes a Hamlib handle for the model, gives it the
 * port settings, connects, and keeps the handle only when all of that worked. Reading and turning
 * work on that kept handle and answer not_open without one. A failed call leaves its reason in
 * m_error, which the next open clears and a successful reading does not. The model lists come from
 * Hamlib's backends, loaded once per process.
 */
#include "station/hamlib_devices.hpp"

#include <hamlib/rig.h>
#include <hamlib/rotator.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <mutex>

namespace vardex::station {

namespace {

// Port settings every model understands; a token a backend lacks is passed over.
template <typename Device, typename Lookup, typename Set>
void configure(Device* device, const DeviceSettings& settings, const char* path_token, Lookup lookup,
               Set set) {
    const std::string timeout = std::to_string(kDeviceTimeoutMs);
    const std::string speed = std::to_string(settings.speed);
    const std::array<std::pair<const char*, const std::string*>, 4> values{{
        {path_token, &settings.port},
        {"serial_speed", &speed},
        {"timeout", &timeout},
        {"retry", nullptr},
    }};
    // The null entry in the table above stands for this text: Hamlib's own retries are turned off,
    // so a silent device costs one timeout per command rather than several.
    static const std::string no_retry = "0";
    for (const auto& [name, value] : values) {
        const std::string& text = value != nullptr ? *value : no_retry;
        // An empty port is not sent, which leaves the path the backend starts with.
        if (text.empty()) {
            continue;
        }
        const token_t token = lookup(device, name);
        if (token != RIG_CONF_END) {
            set(device, token, text.c_str());
        }
    }
}

// Shared by the whole process, since Hamlib's table of backends is global too: later listings
// reuse what the first one loaded.
std::once_flag g_rigs_loaded;
std::once_flag g_rotators_loaded;

// Called by Hamlib for each model, with the vector passed as `data`. A nonzero result asks for the
// next model; 0 would end the listing early.
int add_radio(const rig_caps* caps, rig_ptr_t data) {
    static_cast<std::vector<DeviceModel>*>(data)->push_back(
        {static_cast<int>(caps->rig_model), caps->mfg_name, caps->model_name});
    return 1;
}

int add_rotator(const rot_caps* caps, rig_ptr_t data) {
    static_cast<std::vector<DeviceModel>*>(data)->push_back(
        {static_cast<int>(caps->rot_model), caps->mfg_name, caps->model_name});
    return 1;
}

void by_number(std::vector<DeviceModel>& models) {
    std::sort(models.begin(), models.end(),
              [](const DeviceModel& a, const DeviceModel& b) { return a.model < b.model; });
}

} // namespace

void silence_hamlib() {
    rig_set_debug(RIG_DEBUG_NONE);
}

std::vector<DeviceModel> radio_models() {
    std::call_once(g_rigs_loaded, [] { rig_load_all_backends(); });
    std::vector<DeviceModel> models;
    rig_list_foreach(add_radio, &models);
    by_number(models);
    return models;
}

std::vector<DeviceModel> rotator_models() {
    std::call_once(g_rotators_loaded, [] { rot_load_all_backends(); });
    std::vector<DeviceModel> models;
    rot_list_foreach(add_rotator, &models);
    by_number(models);
    return models;
}

// Takes a code with either sign, as Hamlib returns its errors negated while the table holds the
// positive constants. A code outside the table keeps its sign in the reason: -99 becomes
// unknown_code with value -99.
DeviceReason hamlib_reason(int code) {
    struct Kind {
        int code;
        DeviceFault fault;
    };
    static constexpr Kind kKinds[] = {
        {RIG_OK, DeviceFault::none},
        {RIG_EINVAL, DeviceFault::invalid_value},
        {RIG_EARG, DeviceFault::invalid_value},
        {RIG_ECONF, DeviceFault::bad_setting},
        {RIG_ENOMEM, DeviceFault::out_of_memory},
        {RIG_ENIMPL, DeviceFault::not_supported},
        {RIG_ENAVAIL, DeviceFault::not_supported},
        {RIG_EDEPRECATED, DeviceFault::not_supported},
        {RIG_ETIMEOUT, DeviceFault::no_answer},
        {RIG_EIO, DeviceFault::port_unreachable},
        {RIG_EINTERNAL, DeviceFault::internal_error},
        {RIG_EPROTO, DeviceFault::bad_answer},
        {RIG_ERJCTED, DeviceFault::command_refused},
        {RIG_ETRUNC, DeviceFault::truncated},
        {RIG_ENTARGET, DeviceFault::bad_vfo},
        {RIG_EVFO, DeviceFault::bad_vfo},
        {RIG_BUSERROR, DeviceFault::bus_error},
        {RIG_BUSBUSY, DeviceFault::bus_busy},
        {RIG_EDOM, DeviceFault::out_of_range},
        {RIG_ESECURITY, DeviceFault::access_denied},
        {RIG_EPOWER, DeviceFault::powered_off},
    };
    const int positive = code < 0 ? -code : code;
    for (const Kind& kind : kKinds) {
        if (kind.code == positive) {
            return {kind.fault, 0};
        }
    }
    return {DeviceFault::unknown_code, code};
}

// The pointer is null while the radio is closed, and that is the only record of the open state.
struct Radio::Handle {
    RIG* rig = nullptr;
};

Radio::Radio() : m_handle(std::make_unique<Handle>()) {}

// Defined where Handle is a complete type, which the unique_ptr needs to delete it. Handle does
// not release the rig itself, so close() must run first.
Radio::~Radio() {
    close();
}

// Also serves to reopen with other settings, because a connection still held is closed first.
// After a failure the radio stays closed.
bool Radio::open(const DeviceSettings& settings) {
    close();
    m_error = {};
    RIG* rig = rig_init(static_cast<rig_model_t>(settings.model));
    if (rig == nullptr) {
        m_error = {DeviceFault::no_such_model, settings.model};
        return false;
    }
    // Must come between rig_init and rig_open, as the port is opened with these settings.
    configure(rig, settings, "rig_pathname", rig_token_lookup, rig_set_conf);
    const int result = rig_open(rig);
    if (result != RIG_OK) {
        m_error = hamlib_reason(result);
        // The rig was made but never opened, so it is only freed here, without rig_close.
        rig_cleanup(rig);
        return false;
    }
    // Every reading comes from the radio: a change made at its knob or by another program shows at
    // the next poll, and a radio that is gone is noticed there.
    rig_set_cache_timeout_ms(rig, HAMLIB_CACHE_ALL, 0);
    m_handle->rig = rig;
    return true;
}

// May be called repeatedly: the pointer is cleared after the release, so a second call or the
// destructor finds nothing to free.
void Radio::close() {
    if (m_handle->rig != nullptr) {
        rig_close(m_handle->rig);
        rig_cleanup(m_handle->rig);
        m_handle->rig = nullptr;
    }
}

bool Radio::is_open() const {
    return m_handle->rig != nullptr;
}

std::optional<RadioReading> Radio::read() {
    if (m_handle->rig == nullptr) {
        m_error = {DeviceFault::not_open, 0};
        return std::nullopt;
    }
    freq_t hz = 0;
    int result = rig_get_freq(m_handle->rig, RIG_VFO_CURR, &hz);
    if (result != RIG_OK) {
        m_error = hamlib_reason(result);
        return std::nullopt;
    }
    // A daemon or a radio may answer "nan" or a number of any length: only a frequency the radio
    // can be on is taken.
    std::vector<FrequencyRange> ranges;
    // The list ends at a terminator entry or at the end of the array. If it yields no ranges,
    // checked_frequency falls back to its general upper limit.
    for (const freq_range_t& range : m_handle->rig->state.rx_range_list) {
        if (RIG_IS_FRNG_END(range)) {
            break;
        }
        ranges.push_back({range.startf, range.endf});
    }
    const std::optional<std::uint64_t> checked = checked_frequency(hz, ranges);
    if (!checked) {
        m_error = {DeviceFault::bad_frequency, 0};
        return std::nullopt;
    }
    RadioReading reading;
    reading.hz = *checked;
    rmode_t mode = RIG_MODE_NONE;
    pbwidth_t width = 0;
    // A radio that can not tell its mode still gives a reading, with the mode left empty. Any
    // other error here discards the frequency as well.
    result = rig_get_mode(m_handle->rig, RIG_VFO_CURR, &mode, &width);
    if (result == RIG_OK) {
        const char* name = rig_strrmode(mode);
        reading.mode = name != nullptr ? name : "";
    } else if (result != -RIG_ENAVAIL && result != -RIG_ENIMPL) {
        m_error = hamlib_reason(result);
        return std::nullopt;
    }
    return reading;
}

struct Rotator::Handle {
    ROT* rot = nullptr;
};

Rotator::Rotator() : m_handle(std::make_unique<Handle>()) {}

Rotator::~Rotator() {
    close();
}

bool Rotator::open(const DeviceSettings& settings) {
    close();
    m_error = {};
    ROT* rot = rot_init(static_cast<rot_model_t>(settings.model));
    if (rot == nullptr) {
        m_error = {DeviceFault::no_such_model, settings.model};
        return false;
    }
    configure(rot, settings, "rot_pathname", rot_token_lookup, rot_set_conf);
    const int result = rot_open(rot);
    if (result != RIG_OK) {
        m_error = hamlib_reason(result);
        rot_cleanup(rot);
        return false;
    }
    m_handle->rot = rot;
    return true;
}

void Rotator::close() {
    if (m_handle->rot != nullptr) {
        rot_close(m_handle->rot);
        rot_cleanup(m_handle->rot);
        m_handle->rot = nullptr;
    }
}

bool Rotator::is_open() const {
    return m_handle->rot != nullptr;
}

std::optional<double> Rotator::azimuth() {
    if (m_handle->rot == nullptr) {
        m_error = {DeviceFault::not_open, 0};
        return std::nullopt;
    }
    azimuth_t azimuth = 0;
    elevation_t elevation = 0;
    const int result = rot_get_position(m_handle->rot, &azimuth, &elevation);
    if (result != RIG_OK) {
        m_error = hamlib_reason(result);
        return std::nullopt;
    }
    // fmod keeps the sign of its input, so negative positions need a further turn added: -90 gives
    // 270, while 450 gives 90 and 360 gives 0.
    double degrees = std::fmod(static_cast<double>(azimuth), 360.0);
    return degrees < 0 ? degrees + 360.0 : degrees;
}

// True means the command was accepted, not that the rotator has arrived.
bool Rotator::turn_to(int bearing) {
    if (m_handle->rot == nullptr) {
        m_error = {DeviceFault::not_open, 0};
        return false;
    }
    // Brings any bearing into 0..359, negative ones included: -90 gives 270 and 360 gives 0.
    auto azimuth = static_cast<azimuth_t>(((bearing % 360) + 360) % 360);
    const rot_state& state = m_handle->rot->state;
    // A rotator that counts from -180 reaches the western half below zero.
    if (azimuth > state.max_az && azimuth - 360 >= state.min_az) {
        // With limits of -180 to 180, a bearing of 270 is sent as -90. With limits of 0 to 360 it
        // stays 270. A bearing that fits neither way goes out unchanged, and the result of the
        // call decides.
        azimuth -= 360;
    }
    const int result = rot_set_position(m_handle->rot, azimuth, 0);
    if (result != RIG_OK) {
        m_error = hamlib_reason(result);
        return false;
    }
    return true;
}

} // namespace vardex::station

namespace vardex::station {

namespace {

class HamlibDrivers : public DeviceDrivers {
public:
    // Runs before any device or list is asked of this object, so loading the backends prints no
    // debug output.
    HamlibDrivers() { silence_hamlib(); }
    std::unique_ptr<RadioDevice> radio() override { return std::make_unique<Radio>(); }
    std::unique_ptr<RotatorDevice> rotator() override { return std::make_unique<Rotator>(); }
    // The station:: prefix picks the free function; without it this method would call itself
    // endlessly.
    std::vector<DeviceModel> radio_models() override { return station::radio_models(); }
    std::vector<DeviceModel> rotator_models() override { return station::rotator_models(); }
};

} // namespace

std::shared_ptr<DeviceDrivers> hamlib_drivers() {
    return std::make_shared<HamlibDrivers>();
}

} // namespace vardex::station
