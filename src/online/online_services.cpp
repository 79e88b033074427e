#include "online/online_services.h"

Online_Services::Online_Services() = default;
Online_Services::~Online_Services() = default;
