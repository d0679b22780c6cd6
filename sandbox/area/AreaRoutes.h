#pragma once

class Router;

// The area picker's three requests: "act=api&ctrl=getProvince", then "act=api&ctrl=getCity" and
// "act=api&ctrl=getDistrict" for the "id" of the province or city chosen. An id the table does not
// know gets an empty list, as the service answers.
namespace AreaRoutes {

void install(Router& router);

} // namespace AreaRoutes
