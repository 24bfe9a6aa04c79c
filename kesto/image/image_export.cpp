// Images leaving the toolkit: printed on one page, or saved with the encoder of a MIME type.
#include "kesto/image/image_records.h"

namespace pf = kesto::platform;
using namespace kesto;

extern "C" {

// The result is always 0: nothing tells whether the page came out.
int KESTO_API _PrintImage(const KCHAR* driver, const KCHAR* device, const KCHAR* port,
                          const KCHAR* documentName, HGUI image) {
  if (const ImageRecord* record = LookupImage(image))
    pf::imaging().print(driver, device, port, documentName, record->image);
  return 0;
}

// The MIME type must match an encoder's exactly, letter case included. Once an encoder is found
// the result is 1, whether or not the file could be written.
int KESTO_API _SeaveImage(const KCHAR* path, HGUI image, const KCHAR* mime) {
  const ImageRecord* record = LookupImage(image);
  if (!record || !path || !*path || !mime || !*mime) return 0;
  return pf::imaging().save(record->image, path, mime) ? 1 : 0;
}

}  // extern "C"
