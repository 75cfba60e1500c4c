--------------------------------------------------------------------------------
[B0400001-BAL] 09 Riverbend Group                                      PAGE 0001
--------------------------------------------------------------------------------
ASSETS                                                                          
  Cash at Bank                            53,559                                
  Stock on Hand                            1,800                                
  Debtors - Cafe Lune                        880                                
  Shares in Coastal Foods                  6,375                                
                                       ---------                                
Total Assets                                        62,614                      
LIABILITIES                                                                     
  GST Collected                            1,430                                
  Creditors                                3,300                                
                                       ---------                                
Total Liabilities                                    4,730                      
                                                 ---------                      
NET ASSETS                                                    57,884            
EQUITY                                                                          
  Owner's Capital                         51,500                                
  Current Year Profit                      6,384                                
                                       ---------                                
TOTAL EQUITY                                                  57,884            
