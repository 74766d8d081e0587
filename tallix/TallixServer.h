#pragma once

// The component-server face of libtallix.so: a class object that creates
// TalEdit boxes, the question whether the library may be unloaded, and the
// registration record that the two registration calls write and remove.
//
// The four entry points have C linkage so that a host can find them with
// dlsym() after dlopen("libtallix.so").

#include "tallix/TallixExport.h"

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

typedef int32_t TallixResult;

#define TALLIX_S_OK ((TallixResult)0)
#define TALLIX_S_FALSE ((TallixResult)1)
#define TALLIX_E_NOINTERFACE ((TallixResult)0x80004002)
#define TALLIX_E_POINTER ((TallixResult)0x80004003)
#define TALLIX_E_FAIL ((TallixResult)0x80004005)
#define TALLIX_CLASS_E_CLASSNOTAVAILABLE ((TallixResult)0x80040111)
#define TALLIX_SELFREG_E_CLASS ((TallixResult)0x80040201)

// Identifiers of the one class of the library. DllGetClassObject accepts
// either the class identifier or the programmatic identifier.
#define TALLIX_CLSID_TALEDIT "{1a1432a5-a8ac-4cbd-9a58-953dc1d72fbb}"
#define TALLIX_PROGID_TALEDIT "Tallix.TalEdit"
#define TALLIX_VERSION "1.00.0001"

// Interfaces that can be asked for.
#define TALLIX_IID_CLASSFACTORY "IClassFactory"
#define TALLIX_IID_TALEDIT "_TalEdit"

typedef struct TallixClassFactory TallixClassFactory;

// The class object. Every successful DllGetClassObject hands out one
// reference, to be given back with Release.
struct TallixClassFactory {
    uint32_t (*AddRef)(TallixClassFactory* self);
    uint32_t (*Release)(TallixClassFactory* self);
    // Creates a TalEdit box as a child of `parent` (a QWidget*, or null for a
    // top-level box) and stores it in *object as a QWidget*. The box
    // belongs to its parent, or to the caller when it has none. interfaceId
    // must be TALLIX_IID_TALEDIT (or null). A QApplication must exist.
    TallixResult (*CreateInstance)(TallixClassFactory* self, void* parent, const char* interfaceId,
                                   void** object);
    // Keeps the library loaded while locked (lock != 0), releases otherwise.
    TallixResult (*LockServer)(TallixClassFactory* self, int lock);
};

// TALLIX_S_OK when no box, class-object reference or lock of the library is
// alive, TALLIX_S_FALSE otherwise.
TALLIX_EXPORT TallixResult DllCanUnloadNow(void);

// Stores the class object in *object when classId names TalEdit and
// interfaceId is TALLIX_IID_CLASSFACTORY (or null).
TALLIX_EXPORT TallixResult DllGetClassObject(const char* classId, const char* interfaceId,
                                             void** object);

// Writes the registration record of TalEdit:
// $XDG_DATA_HOME/tallix/Tallix.TalEdit.ini (~/.local/share when
// XDG_DATA_HOME is unset or not absolute).
TALLIX_EXPORT TallixResult DllRegisterServer(void);

// Removes that record; succeeds as well when there is none.
TALLIX_EXPORT TallixResult DllUnregisterServer(void);

#ifdef __cplusplus
}
#endif
